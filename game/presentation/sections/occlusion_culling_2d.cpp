#include "game/presentation/sections/occlusion_culling_2d.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/camera/camera.hpp"
#include "engine/data/field_compiler.hpp"
#include "engine/scene/world.hpp"

namespace game {

using Settings = OcclusionCulling2D::ObjectSettings;

void OcclusionCulling2D::describe(engine::TypeBuilder<OcclusionCulling2D>& t) {
    t.field("objectSettings", &OcclusionCulling2D::objectSettings)
        .field("thisCamera", &OcclusionCulling2D::thisCamera)
        .field("updateRateInSeconds", &OcclusionCulling2D::updateRateInSeconds);
}

void OcclusionCulling2D::wake() {
    if (!thisCamera) thisCamera = get<engine::Camera>();
    ComputeBoxes();
}

void OcclusionCulling2D::ComputeBoxes() {
    if (thisCamera) cameraHalfWidth = thisCamera->orthographicSize * thisCamera->aspect();
    for (Settings& s : objectSettings) {
        if (!s.theGameObject) continue;
        const engine::Object& o = *s.theGameObject;
        s.title = o.name();
        s.sized = s.size;
        if (s.multiplySizeByTransformScale) {
            const engine::Vec3 scale = o.localScale();
            s.sized = {s.size.x * std::fabs(scale.x), s.size.y * std::fabs(scale.y)};
        }
        s.center = o.position().xy() + s.offset;
        s.left = s.center.x - s.sized.x;
        s.right = s.center.x + s.sized.x;
        s.bottom = s.center.y - s.sized.y;
        s.top = s.center.y + s.sized.y;
        s.TopRight = {s.right, s.top};
        s.TopLeft = {s.left, s.top};
        s.BottomLeft = {s.left, s.bottom};
        s.BottomRight = {s.right, s.bottom};
    }
}

void OcclusionCulling2D::physicsStep() {
    timer += static_cast<float>(world().clock().frameDt());
    if (timer <= updateRateInSeconds) return;
    timer = 0;
    Cull();
}

void OcclusionCulling2D::Cull() {
    if (!thisCamera) return;
    const engine::Vec2 at = thisCamera->object().position().xy();
    const float halfHeight = thisCamera->orthographicSize;
    const float viewLeft = at.x - cameraHalfWidth, viewRight = at.x + cameraHalfWidth;
    const float viewBottom = at.y - halfHeight, viewTop = at.y + halfHeight;
    for (Settings& s : objectSettings) {
        engine::Object* o = s.theGameObject.get();
        if (!o) continue;
        // Touching an edge counts as outside.
        const bool inView = s.bottom < viewTop && s.left < viewRight && s.top > viewBottom && s.right > viewLeft;
        o->setOwnActive(inView);
    }
}

} // namespace game

namespace engine {

namespace {
bool readBool(const nlohmann::json& v, const std::string& key) {
    if (!v.is_boolean()) throw FieldValueError("." + key, "wrong type: " + FieldCompiler::describe(v));
    return v.get<bool>();
}
} // namespace

const FieldType& FieldTraits<game::Settings>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "ObjectSettings";
        f.typeName = "ObjectSettings";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            if (!v.is_object()) FieldCompiler::wrongType(type, v);
            game::Settings record;
            FieldApplier object, size, offset, colour;
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& key = it.key();
                if (key == "title") {
                    if (!it->is_string())
                        throw FieldValueError(".title", "wrong type: " + FieldCompiler::describe(*it));
                    record.title = it->get<std::string>();
                } else if (key == "theGameObject") {
                    object = FieldCompiler::compile(*it, FieldTraits<Ref<Object>>::type(), ctx);
                } else if (key == "size") {
                    size = FieldCompiler::compile(*it, FieldTraits<Vec2>::type(), ctx);
                } else if (key == "offset") {
                    offset = FieldCompiler::compile(*it, FieldTraits<Vec2>::type(), ctx);
                } else if (key == "DrawColor") {
                    colour = FieldCompiler::compile(*it, FieldTraits<Color>::type(), ctx);
                } else if (key == "multiplySizeByTransformScale") {
                    record.multiplySizeByTransformScale = readBool(*it, key);
                } else if (key == "showBorders") {
                    record.showBorders = readBool(*it, key);
                } else {
                    throw FieldValueError("." + key, "unknown field '" + key + "' of ObjectSettings");
                }
            }
            return [record, object, size, offset, colour](void* p, const BuildContext& build) {
                auto& out = *static_cast<game::Settings*>(p);
                out = record;
                if (object) object(&out.theGameObject, build);
                if (size) size(&out.size, build);
                if (offset) offset(&out.offset, build);
                if (colour) colour(&out.DrawColor, build);
            };
        });
    (void)registered;
    return t;
}

} // namespace engine
