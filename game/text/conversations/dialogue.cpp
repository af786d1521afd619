#include "game/text/conversations/dialogue.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/field_compiler.hpp"

namespace engine {

const FieldType& FieldTraits<game::Dialogue>::type() {
    static const FieldType t = [] {
        FieldType f;
        f.kind = FieldKind::Extension;
        f.extension = "Dialogue";
        f.typeName = "Dialogue";
        return f;
    }();
    static const bool registered = FieldCompiler::registerReader(
        &t, [](const nlohmann::json& v, const FieldType& type, CompileContext&) -> FieldApplier {
            if (!v.is_object()) FieldCompiler::wrongType(type, v);
            game::Dialogue line;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (it.key() == "DialogueString" && it->is_string()) {
                    line.DialogueString = it->get<std::string>();
                } else if (it.key() == "Character" && it->is_number_integer()) {
                    line.Character = it->get<int>();
                } else if (it.key() == "DialogueString" || it.key() == "Character") {
                    throw FieldValueError("." + it.key(), "wrong type: " + FieldCompiler::describe(*it));
                } else {
                    throw FieldValueError("." + it.key(), "unknown field '" + it.key() + "' of Dialogue");
                }
            }
            return [line](void* p, const BuildContext&) { *static_cast<game::Dialogue*>(p) = line; };
        });
    (void)registered;
    return t;
}

} // namespace engine
