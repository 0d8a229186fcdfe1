// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Icons and type names for Qt's file dialogs from the file names alone. Qt's
// own provider reads a file's first bytes when its name says nothing, and
// reading /proc/kmsg or a FIFO without a writer blocks for good.

#include <QFileIconProvider>

/// One provider for the life of the program: a file dialog's model reads it
/// from a thread of its own that may outlive the dialog.
QFileIconProvider* NameOnlyIconProvider();
