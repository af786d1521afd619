/*
 * Builds the field type of a plain struct and registers the reader that fills it from a JSON
 * object. The reader resolves keys and compiles values up front, so errors come before a record is
 * touched; the applier it returns then resets a record and writes the members given.
 */
#include "engine/data/record_field.hpp"

#include <deque>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/data/field_compiler.hpp"

namespace engine::detail {

namespace {
struct Record {
    FieldType type;
    std::function<void(void*)> reset;
    std::vector<RecordMember> members;
};
} // namespace

const FieldType& registerRecord(std::string typeName, std::function<void(void* record)> reset,
                                std::vector<RecordMember> members) {
    // Field types are compared by address, so each record's stays where it is for the whole run.
    static std::deque<std::unique_ptr<Record>> records;
    // Records are added and never removed, and each sits in its own allocation, so growth of the
    // deque cannot move one.
    auto& rec = *records.emplace_back(std::make_unique<Record>());
    rec.type.kind = FieldKind::Extension;
    // Copied here because the next line moves typeName away.
    rec.type.extension = typeName;
    rec.type.typeName = std::move(typeName);
    rec.reset = std::move(reset);
    rec.members = std::move(members);
    // The reader and its appliers keep this pointer, and pointers into its members, so the list
    // must not change after registration.
    const Record* r = &rec;
    FieldCompiler::registerReader(
        &rec.type, [r](const nlohmann::json& v, const FieldType& type, CompileContext& ctx) -> FieldApplier {
            if (!v.is_object()) FieldCompiler::wrongType(type, v);
            struct Set {
                const RecordMember* member;
                FieldApplier apply;
            };
            std::vector<Set> sets;
            for (auto it = v.begin(); it != v.end(); ++it) {
                const std::string& key = it.key();
                const RecordMember* m = nullptr;
                for (const RecordMember& candidate : r->members)
                    if (candidate.key == key) m = &candidate;
                if (!m) throw FieldValueError("." + key, "unknown field '" + key + "' of " + type.typeName);
                try {
                    sets.push_back({m, FieldCompiler::compile(*it, *m->type, ctx)});
                } catch (FieldValueError& e) {
                    throw FieldValueError("." + key + e.where, e.what());
                }
            }
            return [r, sets = std::move(sets)](void* p, const BuildContext& build) {
                // Reset comes first, or it would wipe the members just set.
                r->reset(p);
                for (const Set& s : sets) {
                    void* at = s.member->address(p);
                    s.apply(at, build);
                    // Runs on the value just applied; defaults of members missing from the JSON
                    // are not adjusted.
                    if (s.member->adjust) s.member->adjust(at);
                }
            };
        });
    return rec.type;
}

} // namespace engine::detail
