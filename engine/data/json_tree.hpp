#pragma once
// A JSON document read into a few flat tables, for the scene reader to walk. A full nlohmann::json tree
// costs an allocation per value and per member and as much again to free; this costs a few vectors.
// Objects list their members as nlohmann::json does (by key, a repeated key keeping its last value), so
// a reader walking either one meets the members, and reports faults, in the same order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonTree {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

private:
    struct Span {
        std::uint32_t offset;
        std::uint32_t length;
    };
    struct Node {
        Type type = Type::Null;
        Span key{0, 0};
        union {
            bool boolean;
            std::int64_t integer;
            std::uint64_t unsignedInteger;
            double number;
            Span span; // a string's characters; an array's or object's children
        };
        Node() : integer(0) {}
    };

public:
    // One value of a tree, or none (a member that is not there). Valid while the tree lives.
    class Value {
    public:
        Value() = default;
        explicit operator bool() const { return tree_ != nullptr; }

        Type type() const { return node().type; }
        bool isNull() const { return type() == Type::Null; }
        bool isBoolean() const { return type() == Type::Boolean; }
        bool isNumber() const { return type() == Type::Integer || type() == Type::Unsigned || type() == Type::Float; }
        bool isInteger() const { return type() == Type::Integer || type() == Type::Unsigned; }
        bool isUnsigned() const { return type() == Type::Unsigned; }
        bool isString() const { return type() == Type::String; }
        bool isArray() const { return type() == Type::Array; }
        bool isObject() const { return type() == Type::Object; }

        bool boolean() const { return node().boolean; }
        std::int64_t integer() const;
        std::uint64_t unsignedInteger() const;
        // Any number as a double, as nlohmann::json's get<double>() gives it.
        double number() const;
        std::string_view string() const;

        // Elements of an array, members of an object (in key order); 0 for null, 1 for other values.
        size_t size() const;
        // The i-th element or member (by key order).
        Value operator[](size_t i) const;
        // The member's key, when this is a member of an object.
        std::string_view key() const;
        // A member by key; none when missing or when this is no object.
        Value find(std::string_view key) const;
        bool contains(std::string_view key) const { return static_cast<bool>(find(key)); }

        // The same value as a nlohmann::json, for readers that take one. Recurses once per level: for
        // values of a document checked with deeperThan().
        nlohmann::json toJson() const;

        class Iterator {
        public:
            Value operator*() const { return {tree_, *child_}; }
            Iterator& operator++() {
                ++child_;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return child_ != o.child_; }

        private:
            friend class Value;
            Iterator(const JsonTree* tree, const std::uint32_t* child) : tree_(tree), child_(child) {}
            const JsonTree* tree_;
            const std::uint32_t* child_;
        };
        // Elements or members; nothing for scalars.
        Iterator begin() const { return {tree_, children()}; }
        Iterator end() const { return {tree_, children() + (isArray() || isObject() ? size() : 0)}; }

    private:
        friend class JsonTree;
        Value(const JsonTree* tree, std::uint32_t index) : tree_(tree), index_(index) {}
        const Node& node() const { return tree_->nodes_[index_]; }
        const std::uint32_t* children() const;
        const JsonTree* tree_ = nullptr;
        std::uint32_t index_ = 0;
    };

    // Throws nlohmann::json's own parse errors, with its messages, for text it would refuse.
    static JsonTree parse(const std::string& text);
    static JsonTree fromJson(const nlohmann::json& doc);

    Value root() const { return nodes_.empty() ? Value() : Value(this, 0); }
    // Whether any value lies deeper than `levels` (the root is level 1).
    bool deeperThan(int levels) const;

private:
    class Builder;

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> children_; // per container, its children's nodes (object members by key)
    std::string chars_;                   // keys and strings
    int depth_ = 0;                       // the deepest value read, a replaced one included
};

} // namespace engine
