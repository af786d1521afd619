#pragma once
// Plain structs that scene data writes as an object of named members, such as
// {"name": "menuPress", "clip": {"asset": "Audio/menuPress"}, "volume": 1}. Each member is read as a field
// of its own type (so any field type works, assets and references included); a key the record does not
// list is an error naming it, a missing key keeps the member's default. A class lists its members once:
//
//     const FieldType& FieldTraits<Sound>::type() {
//         static const FieldType& t = RecordFields<Sound>("Sound").member("name", &Sound::name).type();
//         return t;
//     }
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/type_registry.hpp"

namespace engine {

namespace detail {
struct RecordMember {
    std::string key;
    const FieldType* type = nullptr;
    std::function<void*(void* record)> address;
    std::function<void(void* member)> adjust; // may be empty
};
// The field type of a record, its reader registered with the scene-data compiler; lives for the process.
const FieldType& registerRecord(std::string typeName, std::function<void(void* record)> reset,
                                std::vector<RecordMember> members);
} // namespace detail

template <class T> class RecordFields {
public:
    explicit RecordFields(std::string typeName) : name_(std::move(typeName)) {}

    template <class M> RecordFields& member(std::string key, M T::*m) {
        members_.push_back({std::move(key), &FieldTraits<M>::type(), address(m), {}});
        return *this;
    }
    // With a correction of the value read (a clamp into a range, say).
    template <class M> RecordFields& member(std::string key, M T::*m, std::type_identity_t<M (*)(M)> adjust) {
        members_.push_back({std::move(key), &FieldTraits<M>::type(), address(m), [adjust](void* p) {
                                M& v = *static_cast<M*>(p);
                                v = adjust(std::move(v));
                            }});
        return *this;
    }

    // A value read replaces the whole record: members missing from it go back to their defaults.
    const FieldType& type() {
        return detail::registerRecord(
            std::move(name_), [](void* p) { *static_cast<T*>(p) = T{}; }, std::move(members_));
    }

private:
    template <class M> static std::function<void*(void*)> address(M T::*m) {
        return [m](void* p) -> void* { return &(static_cast<T*>(p)->*m); };
    }

    std::string name_;
    std::vector<detail::RecordMember> members_;
};

} // namespace engine
