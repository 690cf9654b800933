/*
 * Lines enter through write, which either counts a repeat on the newest entry or closes the old
 * run with endRepeats, stores a new entry and passes it to emit. emit alone decides what reaches
 * standard error and the file.
 */
#include "platform/core/log.h"

#include <filesystem>

namespace rb {

std::string groupedNumber(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    // Inserts from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
    return n < 0 ? "-" + digits : digits;
}

Log::~Log() {
    flush();
    if (file_) std::fclose(file_);
}

void Log::write(std::string_view line, LogLevel level) {
    if (!entries_.empty() && entries_.back().text == line && entries_.back().level == level) {
        ++entries_.back().count;
    } else {
        endRepeats();
        entries_.push_back({std::string(line), level, 1});
        if (entries_.size() > kKeptEntries) entries_.pop_front();
        emit(line, level);
    }
    if (listener) listener(entries_.back().text);
}

void Log::endRepeats() {
    if (entries_.empty()) return;
    // The first occurrence was written in full, so it is not a repeat. After five equal lines and
    // a flush, four are reported; three more make 8 - 1 - 4 = 3 for the next note.
    const long long extra = entries_.back().count - 1 - shownRepeats_;
    shownRepeats_ = 0;
    if (extra <= 0) return;
    emit("... repeated " + groupedNumber(extra) + (extra == 1 ? " time" : " times"),
         entries_.back().level);
}

void Log::emit(std::string_view text, LogLevel level) {
    const int n = static_cast<int>(text.size());
    if (verbose || (echoToStderr && level != LogLevel::Debug))
        std::fprintf(stderr, "%.*s\n", n, text.data());
    if (!file_ || fileFull_) return;
    // The extra byte is the newline. The notice is written once, because fileFull_ then stops
    // later calls above.
    if (fileBytes_ + n + 1 > kMaxFileBytes) {
        std::fputs("(the log file is full; later lines are not written)\n", file_);
        std::fflush(file_);
        fileFull_ = true;
        return;
    }
    std::fprintf(file_, "%.*s\n", n, text.data());
    fileBytes_ += n + 1;
    // Debug lines may wait in the buffer; a warning or error pushes them out along with itself.
    if (level != LogLevel::Debug) std::fflush(file_);
}

void Log::flush() {
    if (!entries_.empty()) {
        // Counted as shown, so that more of the same still fold on later.
        const long long before = entries_.back().count - 1;
        endRepeats();
        shownRepeats_ = before;
    }
    if (file_) std::fflush(file_);
}

bool Log::openFile(const std::string& path) {
    if (file_) {
        // A pending repeat count belongs to the old file, so it is written before the close.
        flush();
        std::fclose(file_);
        file_ = nullptr;
    }
    std::error_code ec;
    // The error codes keep a failed check or move from throwing; opening goes ahead either way.
    if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, path + ".1", ec);
    file_ = std::fopen(path.c_str(), "w");
    fileBytes_ = 0;
    fileFull_ = false;
    return file_ != nullptr;
}

bool Log::contains(std::string_view text) const {
    for (const Entry& e : entries_)
        if (e.text.find(text) != std::string::npos) return true;
    return false;
}

long long Log::count(std::string_view text) const {
    long long n = 0;
    for (const Entry& e : entries_)
        if (e.text.find(text) != std::string::npos) n += e.count;
    return n;
}

}  // namespace rb
