#pragma once
// A pool of copies of one template whose root carries a component T: objects are handed out and taken
// back instead of being made and destroyed, and the pool never makes more than `maxCount` of them.
#include <cstdint>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/data/template_ref.hpp"
#include "engine/scene/world.hpp"

namespace game {

// "Shuriken" for game::Shuriken: the class's data name when registered, else its bare C++ name.
std::string poolTypeName(std::type_index type);

template <class T> class GenericObjectPool {
public:
    GenericObjectPool(engine::World& world, engine::TemplateRef prefab, int initialSize, int maxCount,
                      engine::Object* parent)
        : world_(&world), prefab_(std::move(prefab)), parent_(parent), maxCount_(maxCount) {
        // A scene without this kind of thrower may leave the template unset; asking for one then logs.
        for (int i = 0; i < initialSize && !prefab_.empty(); ++i) {
            T* item = makeCopy();
            if (!item) break;
            item->object().setOwnActive(false);
            push(*item);
        }
    }

    // An object ready for use, its object active; none when the pool is empty and at its limit.
    T* Get() {
        while (!pool_.empty()) {
            Entry top = pool_.back();
            pool_.pop_back();
            inPool_.erase(top.key);
            if (T* item = alive(top.ref)) {
                item->object().setOwnActive(true);
                return item;
            }
        }
        if (currentCount_ >= maxCount_) {
            engine::log::warning(prefix() + "Max pool size reached.");
            return nullptr;
        }
        return makeCopy();
    }

    void ReturnToPool(engine::Ref<T> obj) {
        T* item = alive(obj);
        if (!item) {
            engine::log::warning(prefix() + "Tried to return a null or destroyed object.");
            return;
        }
        if (inPool_.count(item->orderKey())) {
            engine::log::warning(prefix() + "Attempted to return object already in pool: " + item->object().name());
            return;
        }
        item->object().setOwnActive(false);
        push(*item);
    }

    const engine::TemplateRef& prefab() const { return prefab_; }
    engine::Object* parent() const { return parent_.get(); }
    int currentCount() const { return currentCount_; }
    int maxCount() const { return maxCount_; }
    // Objects waiting in the pool, destroyed ones not yet skipped included.
    size_t pooled() const { return pool_.size(); }

private:
    struct Entry {
        engine::Ref<T> ref;
        uint64_t key;
    };

    // An object about to be destroyed counts as gone: handing it out would hand out nothing.
    static T* alive(const engine::Ref<T>& ref) {
        T* item = ref.get();
        return item && !item->object().pendingDestroy() ? item : nullptr;
    }

    T* makeCopy() {
        engine::Object* copy = engine::instantiate(*world_, prefab_, parent_.get());
        if (!copy) return nullptr;
        ++currentCount_;
        T* item = copy->get<T>();
        if (!item) {
            engine::log::error(prefix() + "The template '" + prefab_.name() + "' has no " + poolTypeName(typeid(T)) +
                               " on its root.");
            world_->destroy(copy);
        }
        return item;
    }

    void push(T& item) {
        pool_.push_back({engine::Ref<T>(item), item.orderKey()});
        inPool_.insert(item.orderKey());
    }

    std::string prefix() const { return "[GenericObjectPool<" + poolTypeName(typeid(T)) + ">] "; }

    engine::World* world_;
    engine::TemplateRef prefab_;
    engine::Ref<engine::Object> parent_;
    std::vector<Entry> pool_;   // a stack: last in, first out
    std::set<uint64_t> inPool_; // the same objects by creation key
    int currentCount_ = 0;
    int maxCount_ = 0;
};

} // namespace game
