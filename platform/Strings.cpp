// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#include <colorwheel/platform/Strings.h>

#include <colorwheel/color/Exceptions.h>

#include <string_view>

// Keeps the lines in one vector that the index, Name=Value and text methods share. Methods that
// take an index check it before they touch the vector. Those that change the lines then call
// Changed, which raises OnChange at once or, inside an update block, sets a flag that the
// outermost EndUpdate turns into a single notification.
void TStrings::CheckIndex(int Index, int Limit) const {
    if (Index < 0 || Index >= Limit)
        throw EStringListError("List index out of bounds (" + std::to_string(Index) + ")");
}

const std::string& TStrings::operator[](int index) const {
    CheckIndex(index, Count());
    return fLines[static_cast<std::size_t>(index)];
}

void TStrings::Put(int Index, const std::string& S) {
    CheckIndex(Index, Count());
    fLines[static_cast<std::size_t>(Index)] = S;
    Changed();
}

int TStrings::Add(const std::string& S) {
    fLines.push_back(S);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int Index, const std::string& S) {
    // The limit is one higher than elsewhere so that Index may equal Count, which appends: with 3
    // lines, 3 is valid and 4 throws.
    CheckIndex(Index, Count() + 1);
    fLines.insert(fLines.begin() + Index, S);
    Changed();
}

void TStrings::Delete(int Index) {
    CheckIndex(Index, Count());
    fLines.erase(fLines.begin() + Index);
    Changed();
}

void TStrings::Clear() {
    // Clearing an empty list is no change, so OnChange stays silent.
    if (fLines.empty()) return;
    fLines.clear();
    Changed();
}

void TStrings::Assign(const TStrings& Source) {
    if (&Source == this) return;
    fLines = Source.fLines;
    Changed();
}

int TStrings::IndexOf(const std::string& S) const {
    for (int i = 0; i < Count(); ++i)
        if (fLines[static_cast<std::size_t>(i)] == S) return i;
    return -1;
}

std::string TStrings::Names(int Index) const {
    const std::string& line = (*this)[Index];
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int Index) const {
    const std::string& line = (*this)[Index];
    const auto eq = line.find('=');
    return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TStrings::IndexOfName(const std::string& Name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string& line = fLines[static_cast<std::size_t>(i)];
        const auto eq = line.find('=');
        // The match is exact and case-sensitive; lines without '=' are skipped.
        if (eq != std::string::npos && std::string_view(line).substr(0, eq) == Name) return i;
    }
    return -1;
}

std::string TStrings::Values(const std::string& Name) const {
    const int i = IndexOfName(Name);
    // An empty result means either no such name or an empty value; IndexOfName tells them apart.
    return i < 0 ? std::string() : ValueFromIndex(i);
}

std::string TStrings::Text() const {
    std::string s;
    for (const auto& line : fLines) {
        s += line;
        s += "\r\n";
    }
    return s;
}

void TStrings::SetText(const std::string& S) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < S.size()) {
        const auto end = S.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(S.substr(start));
            break;
        }
        lines.push_back(S.substr(start, end - start));
        start = end + 1;
        // Takes CR LF as one break: "a\r\n\r\nb" gives "a", "" and "b".
        if (S[end] == '\r' && start < S.size() && S[start] == '\n') ++start;
    }
    fLines = std::move(lines);
    Changed();
}

void TStrings::BeginUpdate() {
    ++fUpdateCount;
}

void TStrings::EndUpdate() {
    // An unmatched call is ignored; a negative count would keep the next BeginUpdate from
    // deferring.
    if (fUpdateCount == 0) return;
    if (--fUpdateCount == 0 && fChangedInUpdate) {
        // Reset before the notification, or a handler that opens and closes its own block would
        // raise OnChange again.
        fChangedInUpdate = false;
        Changed();
    }
}

void TStrings::Changed() {
    if (fUpdateCount > 0) {
        fChangedInUpdate = true;
        return;
    }
    if (OnChange) OnChange(this);
}
