#pragma once
// Run-time listeners of a widget event (a click, a value change). Listeners
// may add or remove listeners while the event runs; the change applies from
// the next time it fires.
#include <functional>
#include <utility>
#include <vector>

namespace rb {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(Listener listener) {
        const int id = nextId_++;
        listeners_.push_back({id, std::move(listener)});
        return id;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAll() { listeners_.clear(); }
    int count() const { return static_cast<int>(listeners_.size()); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace rb
