// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// One log for a control's events and its Qt signals, in the order they come,
// each signal with the values it carries: "selectedColorChanged(#ff0000)".

#include <QColor>
#include <QMetaEnum>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <string>
#include <utility>
#include <vector>

class SignalLog {
public:
    using Entries = std::vector<std::string>;

    /// Logs every emission of Signal as its name with its arguments.
    template <class Sender, class Class, class... Args>
    void record(Sender* sender, void (Class::*signal)(Args...), const std::string& name) {
        QObject::connect(sender, signal, &fContext, [this, name](Args... args) {
            std::string text;
            ((text += (text.empty() ? "" : ", ") + show(args)), ...);
            fEntries.push_back(name + "(" + text + ")");
        });
    }
    /// Logs Text, for an event.
    void add(std::string text) { fEntries.push_back(std::move(text)); }
    /// The entries so far; the log starts again empty.
    Entries take() { return std::exchange(fEntries, {}); }

private:
    static std::string show(const QColor& color) {
        if (!color.isValid()) return "invalid";
        if (color.alpha() == 0) return "transparent";
        return color.name().toStdString();
    }
    static std::string show(const QStringList& lines) { return lines.join(' ').toStdString(); }
    static std::string show(const QString& text) { return '"' + text.toStdString() + '"'; }
    static std::string show(Qt::MouseButton button) {
        return QMetaEnum::fromType<Qt::MouseButtons>().valueToKey(button);
    }
    // Numbers, bools ("true"), and the controls' enumerations by their key.
    template <class T> static std::string show(const T& value) {
        return QVariant::fromValue(value).toString().toStdString();
    }

    QObject fContext;
    Entries fEntries;
};
