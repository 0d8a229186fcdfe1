#pragma once
// TStrings/TStringList: an ordered list of text lines with one change
// notification per change, or one per BeginUpdate/EndUpdate block. Qt-free.

#include <colorwheel/platform/PlatformExport.h>
#include <colorwheel/platform/TObject.h>

#include <string>
#include <vector>

/// Indexed access out of range throws EStringListError "List index out of bounds (n)".
class CW_PLATFORM_EXPORT TStrings : public TObject {
public:
    int Count() const { return static_cast<int>(fLines.size()); }
    const std::string& operator[](int index) const;
    const std::string& Strings(int Index) const { return (*this)[Index]; }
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
    void Insert(int Index, const std::string& S);
    void Delete(int Index);
    void Clear();
    /// Copies the lines of Source as one change.
    void Assign(const TStrings& Source);
    /// The lines, each followed by CR LF.
    std::string Text() const;
    /// Splits at CR LF, CR or LF; a final line break adds no empty line.
    void SetText(const std::string& S);
    const std::vector<std::string>& Lines() const { return fLines; }
    void BeginUpdate();
    void EndUpdate();

    /// Raised after each change, or once at the end of an update block that changed something.
    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    /// Throws EStringListError unless 0 <= Index < Limit.
    void CheckIndex(int Index, int Limit) const;

    std::vector<std::string> fLines;
    int fUpdateCount{0};
    bool fChangedInUpdate{false};
};

class CW_PLATFORM_EXPORT TStringList final : public TStrings {};
