// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
/// \file
/// TStrings/TStringList: an ordered list of text lines with one change
/// notification per change, or one per BeginUpdate/EndUpdate block. Qt-free.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <string>
#include <vector>

/// Indexed access out of range throws EStringListError "List index out of bounds (n)".
class CW_PLATFORM_EXPORT TStrings : public TObject {
public:
    /// The number of lines.
    int Count() const { return static_cast<int>(fLines.size()); }
    /// Line index.
    const std::string& operator[](int index) const;
    /// Line Index.
    const std::string& Strings(int Index) const { return (*this)[Index]; }
    /// Replaces line Index with S.
    void Put(int Index, const std::string& S);
    /// Index of the first line equal to S, or -1.
    int IndexOf(const std::string& S) const;
    /// For "Name=Value" lines: the part before the first '=' (empty without one).
    std::string Names(int Index) const;
    /// For "Name=Value" lines: the part after the first '=' (empty without one).
    std::string ValueFromIndex(int Index) const;
    /// Index of the first "Name=..." line, or -1.
    int IndexOfName(const std::string& Name) const;
    /// The value of the first "Name=..." line, or empty.
    std::string Values(const std::string& Name) const;
    /// Appends a line; returns its index.
    int Add(const std::string& S);
    /// Inserts S as line Index (0 to Count).
    void Insert(int Index, const std::string& S);
    /// Removes line Index.
    void Delete(int Index);
    /// Removes every line.
    void Clear();
    /// Copies the lines of Source as one change.
    void Assign(const TStrings& Source);
    /// The lines, each followed by CR LF.
    std::string Text() const;
    /// Splits at CR LF, CR or LF; a final line break adds no empty line.
    void SetText(const std::string& S);
    /// The lines.
    const std::vector<std::string>& Lines() const { return fLines; }
    /// Starts an update block: OnChange waits until the matching EndUpdate.
    void BeginUpdate();
    /// Ends an update block; the last one raises OnChange once if anything changed.
    void EndUpdate();

    /// Raised after each change, or once at the end of an update block that changed something.
    TNotifyEvent OnChange;

protected:
    /// Raises OnChange, or marks the update block as changed.
    void Changed();

private:
    /// Throws EStringListError unless 0 <= Index < Limit.
    void CheckIndex(int Index, int Limit) const;

    std::vector<std::string> fLines;
    int fUpdateCount{0};
    bool fChangedInUpdate{false};
};

/// The toolkit's string list: a TStrings to create and own.
class CW_PLATFORM_EXPORT TStringList final : public TStrings {};
