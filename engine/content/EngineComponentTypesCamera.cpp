/*
 * Registers the camera and the enum for its clear flags, so that content can set both by name. Two
 * of its fields carry numeric limits in their codec, which apply to content values and not to
 * calls from code.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineComponentTypesParts.h"
#include "engine/content/ValueCodecs.h"
#include "engine/render/Camera.h"

namespace engine::engine_types {

void RegisterCamera(ComponentRegistry& types) {
  // Goes in before the camera table, whose "clearFlags" field uses it.
  types.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                       {{"SolidColor", CameraClearFlags::SolidColor},
                                        {"DepthOnly", CameraClearFlags::DepthOnly},
                                        {"Nothing", CameraClearFlags::Nothing}});

  // In the bounded codecs the empty braces initialize the base, followed by the lower and upper
  // limit. A field of view of 60 lies within 1 to 179, while 0 and 180 lie outside; the limit of
  // 0.001 keeps the orthographic size above zero.
  types.RegisterComponent<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic, &Camera::setOrthographic)
      // A view of 0 or 180 degrees or more has no picture.
      .Field("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView,
             BoundedFloatCodec{{}, 1.0, 179.0})
      .Field("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize,
             BoundedFloatCodec{{}, 0.001, MAX_CONTENT_MAGNITUDE})
      .Field("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
      .Field("depth", &Camera::depth, &Camera::setDepth)
      .Field("cullingMask", &Camera::cullingMask, &Camera::setCullingMask)
      .Field("clearFlags", &Camera::clearFlags, &Camera::setClearFlags)
      .Field("clearColor", &Camera::clearColor, &Camera::setClearColor, ColorCodec{})
      .Field("isMain", &Camera::isMain, &Camera::setMain);
}

}  // namespace engine::engine_types
