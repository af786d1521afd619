/*
 * Stores a JSON document in three flat arrays: nodes, child indices and the characters of all
 * strings and keys. Builder fills them either from the parser's events or by walking a finished
 * nlohmann::json, and both ways go through the same add(), open() and close(). A container's
 * children wait in a shared pending list until it closes, then move into one contiguous run that
 * its node describes by offset and length. Object members are sorted by key at that moment, and
 * find() depends on this order for its binary search. Value reads the arrays through a tree
 * pointer and a node index, so it needs the tree to stay alive.
 */
#include "engine/data/json_tree.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

// Takes the parser's events (nlohmann::json's SAX interface) and appends nodes. Children are collected
// while their container is open and stored together when it closes.
class JsonTree::Builder {
public:
    explicit Builder(JsonTree& tree) : tree_(tree) {}

    // The parser goes on while a handler returns true. These handlers never return false; failures
    // leave as exceptions.
    bool null() {
        add(Type::Null);
        return true;
    }
    bool boolean(bool value) {
        add(Type::Boolean).boolean = value;
        return true;
    }
    bool number_integer(std::int64_t value) {
        add(Type::Integer).integer = value;
        return true;
    }
    bool number_unsigned(std::uint64_t value) {
        add(Type::Unsigned).unsignedInteger = value;
        return true;
    }
    bool number_float(double value, const std::string&) {
        add(Type::Float).number = value;
        return true;
    }
    bool string(std::string& value) {
        Span s = store(value);
        add(Type::String).span = s;
        return true;
    }
    bool binary(nlohmann::json::binary_t&) { // never met in JSON text
        add(Type::Null);
        return true;
    }
    bool start_object(std::size_t) {
        open(Type::Object);
        return true;
    }
    // The key comes before its value, and the next add() takes it. For a container that happens
    // when it opens, so keys inside it may overwrite key_ freely.
    bool key(std::string& value) {
        key_ = store(value);
        return true;
    }
    bool end_object() {
        close(true);
        return true;
    }
    bool start_array(std::size_t) {
        open(Type::Array);
        return true;
    }
    bool end_array() {
        close(false);
        return true;
    }
    // Thrown as nlohmann::json::parse() throws it, so the message is the one it gives.
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& e) { throw e; }

    // A document already read (nlohmann::json keeps members by key, one per key). Walked with a stack of
    // its own, so deep documents cannot exhaust the call stack.
    void addDocument(const nlohmann::json& doc) {
        struct Walk {
            const nlohmann::json* container;
            nlohmann::json::const_iterator next;
        };
        std::vector<Walk> walks;
        auto visit = [&](const nlohmann::json& j) {
            switch (j.type()) {
            case nlohmann::json::value_t::boolean:
                boolean(j.get<bool>());
                break;
            case nlohmann::json::value_t::number_integer:
                number_integer(j.get<std::int64_t>());
                break;
            case nlohmann::json::value_t::number_unsigned:
                number_unsigned(j.get<std::uint64_t>());
                break;
            case nlohmann::json::value_t::number_float:
                // Bypasses number_float(), which also expects the number's source text, and there
                // is none here.
                add(Type::Float).number = j.get<double>();
                break;
            case nlohmann::json::value_t::string: {
                Span s = store(j.get_ref<const std::string&>());
                add(Type::String).span = s;
                break;
            }
            case nlohmann::json::value_t::array:
            case nlohmann::json::value_t::object:
                open(j.is_object() ? Type::Object : Type::Array);
                walks.push_back({&j, j.cbegin()});
                break;
            // Null lands here, and so do binary values, which the tree has no type for.
            default:
                null();
                break;
            }
        };
        visit(doc);
        while (!walks.empty()) {
            // Refers to the JSON value and not to the walks entry, so it stays valid when visit()
            // makes the stack grow.
            const nlohmann::json& container = *walks.back().container;
            if (walks.back().next == container.cend()) {
                close(container.is_object());
                walks.pop_back();
                continue;
            }
            // The iterator is advanced before visit(), which may push onto walks and move its
            // entries elsewhere in memory.
            auto item = walks.back().next++;
            if (container.is_object()) key_ = store(item.key());
            visit(*item); // may open another container on top
        }
    }

private:
    // Offsets, lengths and node indices are kept in 32 bits. A larger count throws here instead of
    // wrapping round to a wrong position.
    static std::uint32_t index32(size_t n) {
        if (n > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("JSON document too large");
        return static_cast<std::uint32_t>(n);
    }

    // Returns an offset rather than a pointer, because chars_ may move as it grows. Equal keys are
    // not shared; each occurrence is appended again.
    Span store(std::string_view s) {
        Span span{index32(tree_.chars_.size()), index32(s.size())};
        tree_.chars_.append(s);
        return span;
    }

    std::string_view keyOf(std::uint32_t node) const {
        const Span& k = tree_.nodes_[node].key;
        return {tree_.chars_.data() + k.offset, k.length};
    }

    // The reference returned is valid only until the next add(), which may move the nodes.
    Node& add(Type type) {
        auto index = index32(tree_.nodes_.size());
        // The root counts as depth 1, so the number in [[1]] has depth 3.
        int depth = static_cast<int>(open_.size()) + 1;
        if (depth > tree_.depth_) tree_.depth_ = depth;
        Node& n = tree_.nodes_.emplace_back();
        n.type = type;
        if (!open_.empty()) {
            pending_.push_back(index);
            if (tree_.nodes_[open_.back()].type == Type::Object) n.key = key_;
        }
        return tree_.nodes_[index];
    }

    void open(Type type) {
        std::uint32_t index = index32(tree_.nodes_.size());
        // The container is added before it is pushed onto open_ and before its mark is taken. That
        // makes it a child of the enclosing container and keeps it out of its own children.
        add(type);
        open_.push_back(index);
        marks_.push_back(pending_.size());
    }

    // Moves the pending children from the container's mark onwards into children_. For [1,[2,3]]
    // the nodes are numbered 0 to 4 in file order; when the inner array closes, pending_ is
    // 1,2,3,4 with mark 2, so 3,4 are stored at offset 0 and 1,2 remain. The root then stores 1,2
    // at offset 2. Inner containers thus come before outer ones in children_.
    void close(bool object) {
        const size_t mark = marks_.back();
        marks_.pop_back();
        const std::uint32_t index = open_.back();
        open_.pop_back();
        auto first = pending_.begin() + static_cast<std::ptrdiff_t>(mark);
        auto last = object ? byKey(first, pending_.end()) : pending_.end();
        Node& n = tree_.nodes_[index];
        n.span = {index32(tree_.children_.size()), index32(static_cast<size_t>(last - first))};
        tree_.children_.insert(tree_.children_.end(), first, last);
        pending_.resize(mark);
    }

    // Sorts members by key, keeping file order among equal keys, then keeps only the last of each key.
    template <class It> It byKey(It first, It last) const {
        // Both sorts below must be stable, as the pass after them takes the last of equal keys to
        // be the latest in the file. {"b":1,"a":2,"b":3} sorts to a:2, b:1, b:3 and keeps a:2,
        // b:3. The dropped node stays in nodes_, but nothing refers to it.
        auto less = [this](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); };
        if (last - first <= 16) {
            for (It i = first; i != last; ++i)
                for (It j = i; j != first && less(*j, *(j - 1)); --j)
                    std::iter_swap(j, j - 1);
        } else {
            std::stable_sort(first, last, less);
        }
        It out = first;
        for (It it = first; it != last; ++it) {
            if (it + 1 != last && keyOf(*it) == keyOf(*(it + 1))) continue;
            *out++ = *it;
        }
        return out;
    }

    JsonTree& tree_;
    std::vector<std::uint32_t> open_;    // the open containers
    std::vector<size_t> marks_;          // where each open container's children start in pending_
    std::vector<std::uint32_t> pending_; // children of the open containers
    // Key of the member about to be added; add() uses it only when the innermost open container is
    // an object.
    Span key_{0, 0};
};

JsonTree JsonTree::parse(const std::string& text) {
    JsonTree tree;
    // About one value per ten characters in scene files; pages never touched cost nothing.
    tree.nodes_.reserve(text.size() / 6 + 1);
    tree.children_.reserve(text.size() / 6 + 1);
    tree.chars_.reserve(text.size() / 2 + 1);
    Builder builder(tree);
    // The result can be ignored because a syntax error does not return false; parse_error() throws
    // it.
    nlohmann::json::sax_parse(text, &builder);
    return tree;
}

JsonTree JsonTree::fromJson(const nlohmann::json& doc) {
    JsonTree tree;
    Builder builder(tree);
    builder.addDocument(doc);
    return tree;
}

bool JsonTree::deeperThan(int levels) const {
    // depth_ is never less than the depth of what is kept, so a small value settles the question
    // without a walk. For {"a":[[1]],"a":2} it is 4 while the kept tree has depth 2, so
    // deeperThan(3) has to walk to answer false.
    if (depth_ <= levels) return false;
    // Values replaced by a later one of the same key were counted too: walk what is kept.
    std::vector<std::pair<std::uint32_t, int>> pending{{0, 1}};
    while (!pending.empty()) {
        auto [index, depth] = pending.back();
        pending.pop_back();
        if (depth > levels) return true;
        const Node& n = nodes_[index];
        if (n.type == Type::Array || n.type == Type::Object)
            for (std::uint32_t i = 0; i < n.span.length; ++i)
                pending.emplace_back(children_[n.span.offset + i], depth + 1);
    }
    return false;
}

// Converts between number types as a cast does: 3.7 reads as 3. Anything that is not a number
// reads as 0, so a caller who must tell it from a real 0 checks the type first.
std::int64_t JsonTree::Value::integer() const {
    switch (type()) {
    case Type::Integer:
        return node().integer;
    case Type::Unsigned:
        return static_cast<std::int64_t>(node().unsignedInteger);
    case Type::Float:
        return static_cast<std::int64_t>(node().number);
    default:
        return 0;
    }
}

std::uint64_t JsonTree::Value::unsignedInteger() const {
    switch (type()) {
    case Type::Integer:
        return static_cast<std::uint64_t>(node().integer);
    case Type::Unsigned:
        return node().unsignedInteger;
    case Type::Float:
        return static_cast<std::uint64_t>(node().number);
    default:
        return 0;
    }
}

double JsonTree::Value::number() const {
    switch (type()) {
    case Type::Integer:
        return static_cast<double>(node().integer);
    case Type::Unsigned:
        return static_cast<double>(node().unsignedInteger);
    case Type::Float:
        return node().number;
    default:
        return 0;
    }
}

// The view points into the tree's characters and is not a copy. It is found by length and has no
// terminating zero of its own, so its data() must not be used as a C string.
std::string_view JsonTree::Value::string() const {
    if (!isString()) return {};
    const Span& s = node().span;
    return {tree_->chars_.data() + s.offset, s.length};
}

// Scalars count as 1 and null as 0, as in nlohmann::json. A size of 1 therefore does not mean that
// there is a child to index.
size_t JsonTree::Value::size() const {
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Array:
    case Type::Object:
        return node().span.length;
    default:
        return 1;
    }
}

// Unchecked: the value must be an array or object and i below size(). In an object, i follows key
// order and not file order.
JsonTree::Value JsonTree::Value::operator[](size_t i) const {
    return {tree_, tree_->children_[node().span.offset + i]};
}

const std::uint32_t* JsonTree::Value::children() const {
    const Node& n = node();
    return n.type == Type::Array || n.type == Type::Object ? tree_->children_.data() + n.span.offset : nullptr;
}

std::string_view JsonTree::Value::key() const {
    const Span& k = node().key;
    return {tree_->chars_.data() + k.offset, k.length};
}

// A value that is not an object, or lacks the key, gives a default Value. The comparison must
// order keys as byKey() does, or the binary search would miss members.
JsonTree::Value JsonTree::Value::find(std::string_view key) const {
    if (!isObject()) return {};
    const Span& members = node().span;
    const std::uint32_t* first = tree_->children_.data() + members.offset;
    const std::uint32_t* last = first + members.length;
    const std::uint32_t* it = std::lower_bound(
        first, last, key, [this](std::uint32_t member, std::string_view k) { return Value(tree_, member).key() < k; });
    if (it == last || Value(tree_, *it).key() != key) return {};
    return {tree_, *it};
}

// Builds an independent copy, recursing once for each level of nesting. Keys are already unique,
// so emplace() drops no member.
nlohmann::json JsonTree::Value::toJson() const {
    switch (type()) {
    case Type::Null:
        return nullptr;
    case Type::Boolean:
        return node().boolean;
    case Type::Integer:
        return node().integer;
    case Type::Unsigned:
        return node().unsignedInteger;
    case Type::Float:
        return node().number;
    case Type::String:
        return std::string(string());
    case Type::Array: {
        nlohmann::json a = nlohmann::json::array();
        auto& items = a.get_ref<nlohmann::json::array_t&>();
        items.reserve(size());
        for (Value item : *this)
            items.push_back(item.toJson());
        return a;
    }
    case Type::Object: {
        nlohmann::json o = nlohmann::json::object();
        auto& members = o.get_ref<nlohmann::json::object_t&>();
        for (Value member : *this)
            members.emplace(std::string(member.key()), member.toJson());
        return o;
    }
    }
    return nullptr;
}

} // namespace engine
