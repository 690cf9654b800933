/*
 * Keeps progress values in a hash map and passes changes to the store file in two stages: setters
 * collect changed keys in `held` while a group is open, and the end of the group moves them into
 * `outbox`. run() on the writer thread, or endGroup(), flush() and close() on the caller's, lets
 * writeOut() swap the outbox out under the mutex and write it with the mutex released. flush()
 * compares writeSeq with attemptedSeq to see when its changes have been tried. The constructor
 * loads the file before the writer starts, and close() reports what is left in the outbox.
 */
#include "platform/prefs/pref_store.h"

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/prefs/pref_file.h"
#include "platform/prefs/pref_value.h"

namespace rb {
namespace {

using Clock = std::chrono::steady_clock;
// Writes within this window share one transaction; the menu writes every physics step.
constexpr auto kBatchWindow = std::chrono::milliseconds(50);
constexpr auto kRetryDelay = std::chrono::seconds(1);

// Together with std::equal_to<> this lets find() take a string_view without building a string. The
// standard makes both types hash alike, so a view finds the key stored as a string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// False when the other type is stored, so setInt() over a string counts as a change.
bool holds(const PrefValue& v, int value) {
    const int* i = std::get_if<int>(&v);
    return i && *i == value;
}
bool holds(const PrefValue& v, std::string_view value) {
    const std::string* s = std::get_if<std::string>(&v);
    return s && *s == value;
}
void assign(PrefValue& v, int value) {
    v = value;
}
void assign(PrefValue& v, std::string_view value) {
    if (std::string* s = std::get_if<std::string>(&v)) {
        s->assign(value);
    } else {
        v.emplace<std::string>(value);
    }
}

}  // namespace

struct PrefStore::Impl {
    struct Entry {
        PrefValue value;
        bool held = false;  // changed in the open group
        int queued = -1;    // its place in the outbox, -1 when not there
    };
    // Nodes of an unordered_map never move and keys are never erased, so the lists
    // below can point at them.
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    using Node = Map::value_type;
    struct Queued {
        Node* node;
        PrefValue value;  // as the group left it; later changes wait for their group
    };

    std::string path;
    LogFn log;
    WriterHooks hooks;

    // Guards the map, the lists and the flags below once the constructor is done. writeOut()
    // releases it for the file write, so setters and getters don't wait for the disk; `taken`,
    // `batch` and `failing` are used without it.
    mutable std::mutex mutex;
    Map values;
    bool grouped = false;
    bool queueing = false;           // changes are meant for a file; false in memory or once closed
    std::vector<Node*> held;         // changed in the open group
    std::vector<Queued> outbox;      // ended groups the writer has not taken
    // Counts changes, not rows: three changes to one key that is already queued add 3 here and
    // still leave one row in the outbox.
    std::uint64_t writeSeq = 0;      // bumped by every change queued
    std::uint64_t attemptedSeq = 0;  // writeSeq covered by the writer's last transaction
    std::uint64_t saved = 0;         // transactions written
    std::string lastError;           // why the last transaction failed, "" if it worked
    std::string savingOff;           // why there is no writer at all
    bool flushWanted = false;
    // Set when close() begins, to ask the writer for its last transaction; `closed` follows once
    // that is over.
    bool stopping = false;
    bool closed = false;
    std::condition_variable wake;  // to the writer
    std::condition_variable done;  // to flush()

    std::optional<PrefFile> file;  // touched only by the writer once it runs
    WriterMode mode = WriterMode::thread;
    std::thread writer;
    bool callerWrites = false;  // WriterMode::caller with a file to write
    Clock::time_point nextWrite;
    bool failing = false;
    // The writer's lists, kept between transactions for their room.
    std::vector<Queued> taken;
    std::vector<PrefRow> batch;

    void open();
    void adopt(OpenedPrefFile& opened);
    void run();
    // Writes what the ended groups left in one transaction, unlocking meanwhile.
    void writeOut(std::unique_lock<std::mutex>& lock, bool last);
    bool writes() const { return writer.joinable() || callerWrites; }
    Clock::time_point now() const { return hooks.now ? hooks.now() : Clock::now(); }
    void waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point when);
    bool write(const std::vector<PrefRow>& batch, std::string& error);

    template <class V>
    void set(std::string_view key, V value) {
        const std::lock_guard lock(mutex);
        auto it = values.find(key);
        if (it == values.end()) {
            // A new key skips the equality test. Entry{} already holds int 0, so setInt(key, 0)
            // would otherwise look unchanged and never reach the file.
            it = values.emplace(std::string(key), Entry{}).first;
        } else if (holds(it->second.value, value)) {
            return;  // the menu rewrites the same total every step; keep the disk quiet
        }
        assign(it->second.value, value);
        if (!queueing) return;
        if (!grouped) {
            queue(*it);
        } else if (!it->second.held) {
            // The flag puts a node in `held` once. Setting 5, 6 and 7 within one group leaves one
            // entry, and the end of the group queues 7.
            it->second.held = true;
            held.push_back(&*it);
        }
    }

    void queue(Node& node) {
        ++writeSeq;
        if (node.second.queued >= 0) {
            // The index stays right because the outbox either grows at its end or is emptied
            // whole, with each `queued` reset at that point.
            outbox[static_cast<std::size_t>(node.second.queued)].value = node.second.value;
            return;
        }
        node.second.queued = static_cast<int>(outbox.size());
        outbox.push_back({&node, node.second.value});
        // Only the step from empty to one row needs a signal. A writer that already has rows is
        // waiting for its time, a flush or the end, and takes later rows along.
        if (outbox.size() == 1) wake.notify_one();
    }

    // The caller holds the mutex throughout, so the writer cannot swap the outbox out with half a
    // group in it. With groups off `held` is empty and nothing happens.
    void endGroupLocked() {
        for (Node* node : held) {
            node->second.held = false;
            queue(*node);
        }
        held.clear();
    }
};

// Runs in the constructor before a writer thread exists, so it takes no lock. Each early return
// sets savingOff first, which close() later gives as the reason for unsaved changes.
void PrefStore::Impl::open() {
    namespace fs = std::filesystem;
    const std::string memoryOnly = "; keeping progress in memory only";
    const std::string shownOnly = "; progress is shown, but saving is off";
    queueing = true;  // so that what is not saved can be counted at close

    std::error_code ec;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
        savingOff = "cannot create folder " + folder.string() + ": " + ec.message();
        log("prefs: cannot create folder " + folder.string() + " (" + ec.message() + ")" +
            memoryOnly);
        return;
    }

    OpenedPrefFile opened = PrefFile::open(path);
    using Outcome = PrefFile::Outcome;
    // A `break` goes on to adopt() with the rows in `opened`, even where saving is off; a `return`
    // leaves the store empty and in memory.
    switch (opened.outcome) {
        case Outcome::writable:
            break;
        case Outcome::readOnly:
            savingOff = "the store file cannot be written: " + opened.reason;
            log("prefs: store file " + path + " cannot be written (" + opened.reason + ")" +
                shownOnly);
            break;
        case Outcome::damaged: {
            std::string error;
            const std::optional<std::string> movedTo = replaceDamaged(path, opened.rows, error);
            const std::string what =
                "prefs: store file " + path + " is damaged (" + opened.reason + ")";
            if (!movedTo) {
                savingOff = "the damaged store file cannot be replaced: " + error;
                log(what + " and cannot be replaced (" + error + ")" + shownOnly);
                break;
            }
            const std::size_t carried = opened.rows.size();
            std::vector<std::string> notes = std::move(opened.notes);
            opened = PrefFile::open(path);
            if (opened.outcome != Outcome::writable) {
                savingOff = "the fresh store file cannot be opened: " + opened.reason;
                log(what + "; moved aside to " + *movedTo + ", but the fresh store cannot be " +
                    "opened (" + opened.reason + ")" + memoryOnly);
                return;
            }
            log(what + "; " + std::to_string(carried) + " readable rows carried into a fresh " +
                "store, the damaged file kept as " + *movedTo);
            // Opening the fresh file replaced `opened`, so the notes about the damaged one are put
            // back for adopt() to log.
            opened.notes = std::move(notes);
            break;
        }
        case Outcome::unreadable: {
            const std::string what =
                "prefs: store file " + path + " is unreadable (" + opened.reason + ")";
            std::string error;
            const std::optional<std::string> movedTo = moveAsideCorrupt(path, error);
            if (!movedTo) {
                savingOff = "the unreadable store file cannot be moved aside: " + error;
                log(what + " and cannot be moved aside (" + error + ")" + memoryOnly);
                return;
            }
            log(what + "; moved aside to " + *movedTo + ", starting on defaults");
            opened = PrefFile::open(path);
            if (opened.outcome != Outcome::writable) {
                savingOff = "cannot create a fresh store file: " + opened.reason;
                log("prefs: cannot create a fresh store file " + path + " (" + opened.reason + ")" +
                    memoryOnly);
                return;
            }
            break;
        }
        case Outcome::foreign:
            savingOff = path + " belongs to another program";
            log("prefs: " + path + " is not a store of this game (" + opened.reason +
                "); it is left alone" + memoryOnly);
            return;
        case Outcome::unavailable:
            savingOff = "cannot open the store file: " + opened.reason;
            log("prefs: cannot open store file " + path + " (" + opened.reason + ")" + memoryOnly);
            return;
    }
    adopt(opened);
}

// The order matters: the values are loaded and `file` is in place before the thread starts,
// because run() uses both and nothing here holds the lock.
void PrefStore::Impl::adopt(OpenedPrefFile& opened) {
    for (const std::string& note : opened.notes) log(note);
    values.reserve(opened.rows.size());
    for (PrefRow& row : opened.rows) {
        values.insert_or_assign(std::move(row.key), Entry{std::move(row.value)});
    }
    if (!opened.file) return;
    file = std::move(opened.file);
    nextWrite = now();
    if (mode == WriterMode::caller)
        callerWrites = true;
    else
        writer = std::thread([this] { run(); });
}

// Until `when`, unless a flush or the end comes first.
void PrefStore::Impl::waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point when) {
    const auto due = [this] { return stopping || flushWanted; };
    if (!hooks.now) {
        wake.wait_until(lock, when, due);
        return;
    }
    // A test's clock moves without telling anyone: look again now and then.
    while (!due()) {
        const auto t = hooks.now();
        if (t >= when) return;
        if (hooks.waiting) hooks.waiting(t, when);
        wake.wait_for(lock, std::chrono::milliseconds(1), due);
    }
}

bool PrefStore::Impl::write(const std::vector<PrefRow>& batch, std::string& error) {
    const bool ok = !(hooks.failWrite && hooks.failWrite(error)) && file->write(batch, error);
    if (hooks.wrote) hooks.wrote(batch.size(), ok);
    return ok;
}

void PrefStore::Impl::run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !outbox.empty(); });
        if (outbox.empty()) return;
        waitUntil(lock, nextWrite);
        // Cleared before the outbox is taken, so a flush() that arrives during the write can raise
        // it again for the next round.
        flushWanted = false;
        // Read before writeOut() releases the mutex. If close() comes in during the write, rows
        // queued meanwhile, or put back after a failure, still get another round.
        const bool last = stopping;
        writeOut(lock, last);
        if (last) return;
    }
}

void PrefStore::Impl::writeOut(std::unique_lock<std::mutex>& lock, bool last) {
    taken.swap(outbox);  // hands our spare capacity back to the frame side
    // From here on a change to the same key starts a new row in the emptied outbox and leaves the
    // batch being written alone.
    for (Queued& q : taken) q.node->second.queued = -1;
    // Covers every change queued so far; those made during the write get higher numbers and wait
    // for the next transaction.
    const std::uint64_t seq = writeSeq;
    lock.unlock();

    // The key can be read without the lock because nodes stay put and their keys are constant; the
    // value is this row's own copy.
    for (Queued& q : taken) batch.push_back({q.node->first, std::move(q.value)});
    std::string error;
    const bool ok = write(batch, error);
    if (!ok && !last && !failing) {
        log("prefs: cannot save to " + path + " (" + error + "); will retry");
    } else if (ok && failing) {
        log("prefs: saving to " + path + " works again");
    }
    failing = !ok;

    lock.lock();
    if (!ok) {
        // Put back what failed, unless a newer value is already waiting.
        for (std::size_t i = 0; i < taken.size(); ++i) {
            Node& node = *taken[i].node;
            // If coins = 10 failed to save while coins = 12 was being queued, only 12 is tried
            // next; putting 10 back would overwrite the newer value.
            if (node.second.queued >= 0) continue;
            node.second.queued = static_cast<int>(outbox.size());
            outbox.push_back({&node, std::move(batch[i].value)});
        }
    }
    lastError = ok ? std::string() : error;
    if (ok) ++saved;
    // `taken` must be empty before the next swap, or old rows would land back in the outbox.
    // clear() also keeps the capacity.
    taken.clear();
    batch.clear();
    nextWrite = now() + (ok ? Clock::duration(kBatchWindow) : Clock::duration(kRetryDelay));
    // Moves on after a failure too, otherwise flush() would block for as long as the disk refuses.
    attemptedSeq = seq;
    done.notify_all();
}

// `queueing` stays false here, so no change is queued and close() has nothing to report.
PrefStore::PrefStore() : impl_(std::make_unique<Impl>()) {}

PrefStore::PrefStore(const std::string& path, LogFn log) : PrefStore(path, std::move(log), {}) {}

PrefStore::PrefStore(const std::string& path, LogFn log, WriterHooks hooks, WriterMode mode)
    : impl_(std::make_unique<Impl>()) {
    impl_->path = path;
    impl_->mode = mode;
    impl_->hooks = std::move(hooks);
    impl_->log = log ? std::move(log) : [](const std::string& line) { std::cerr << line << '\n'; };
    try {
        impl_->open();
    } catch (const std::exception& e) {
        // A store without its file is still a store: the game must start regardless.
        impl_->file.reset();
        impl_->savingOff = e.what();
        impl_->log("prefs: cannot use store file " + path + " (" + e.what() +
                   "); keeping progress in memory only");
    }
}

PrefStore::~PrefStore() {
    std::string error;
    if (!impl_->closed && !close(error)) impl_->log("prefs: " + error + "; they are lost");
}

int PrefStore::getInt(std::string_view key, int defaultValue) const {
    const std::lock_guard lock(impl_->mutex);
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second.value);
    return value ? *value : defaultValue;
}

// Returns a copy, since another thread may change the stored string once the lock is released.
std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
    const std::lock_guard lock(impl_->mutex);
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(defaultValue);
}

bool PrefStore::has(std::string_view key) const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->values.find(key) != impl_->values.end();
}

void PrefStore::setInt(std::string_view key, int value) {
    impl_->set(key, value);
}

void PrefStore::setString(std::string_view key, std::string_view value) {
    impl_->set(key, value);
}

std::vector<std::pair<std::string, std::variant<int, std::string>>> PrefStore::snapshot() const {
    std::vector<std::pair<std::string, std::variant<int, std::string>>> out;
    {
        const std::lock_guard lock(impl_->mutex);
        out.reserve(impl_->values.size());
        for (const auto& [key, entry] : impl_->values) out.emplace_back(key, entry.value);
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

void PrefStore::setGrouped(bool grouped) {
    const std::lock_guard lock(impl_->mutex);
    // Changes held under the old setting are queued first, so none stay behind in `held` when
    // groups are switched off.
    impl_->endGroupLocked();
    impl_->grouped = grouped;
}

void PrefStore::endGroup() {
    Impl& d = *impl_;
    std::unique_lock lock(d.mutex);
    d.endGroupLocked();
    // Without a thread, the frames keep the time. After a successful write that ended at 0 ms,
    // with frames 16 ms apart, the calls at 16, 32 and 48 ms leave the rows queued and the one at
    // 64 ms writes them.
    if (d.callerWrites && !d.stopping && !d.outbox.empty() && d.now() >= d.nextWrite)
        d.writeOut(lock, false);
}

void PrefStore::flush() {
    std::unique_lock lock(impl_->mutex);
    impl_->endGroupLocked();
    if (impl_->callerWrites) {
        // Ignores nextWrite, so a flush tries at once even within the delay after a failure.
        if (!impl_->stopping && !impl_->outbox.empty()) impl_->writeOut(lock, false);
        return;
    }
    if (!impl_->writer.joinable()) return;
    // With writeSeq at 12 and a running transaction that covers 11, its end sets attemptedSeq to
    // 11 and the wait goes on until the next one covers 12.
    const std::uint64_t target = impl_->writeSeq;
    if (impl_->attemptedSeq >= target) return;
    impl_->flushWanted = true;
    impl_->wake.notify_all();
    impl_->done.wait(lock, [&] { return impl_->attemptedSeq >= target; });
}

bool PrefStore::close(std::string& error) {
    Impl& d = *impl_;
    {
        const std::lock_guard lock(d.mutex);
        d.endGroupLocked();
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // falling asleep.
        d.stopping = true;
    }
    d.wake.notify_all();
    // Joined without holding the mutex, which the writer needs to finish its last round.
    if (d.writer.joinable()) d.writer.join();
    std::unique_lock lock(d.mutex);
    if (d.callerWrites && !d.closed && !d.outbox.empty()) d.writeOut(lock, true);
    d.closed = true;
    d.queueing = false;
    if (d.outbox.empty()) return true;
    const std::string why = !d.savingOff.empty() ? d.savingOff : d.lastError;
    // The outbox has one row per key, so a key changed ten times counts as one.
    error = std::to_string(d.outbox.size()) + " changes to " + d.path + " could not be saved (" +
            why + ")";
    // Emptying the outbox makes the stored places invalid. A second close() then finds nothing
    // left and returns true.
    for (auto& q : d.outbox) q.node->second.queued = -1;
    d.outbox.clear();
    return false;
}

// Stays true while transactions fail, because the writer keeps trying until close().
bool PrefStore::saving() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->writes() && !impl_->closed;
}

std::uint64_t PrefStore::savedCount() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->saved;
}

// Needs no lock, as the path is set in the constructor and not changed afterwards.
const std::string& PrefStore::path() const {
    return impl_->path;
}

std::string PrefStore::defaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME, and without HOME to the current
    // directory.
    if (xdg && std::filesystem::path(xdg).is_absolute()) {
        return (std::filesystem::path(xdg) / "ravelbrook").string();
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return (base / ".local" / "share" / "ravelbrook").string();
}

}  // namespace rb
