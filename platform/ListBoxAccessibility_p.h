// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// Assistive technology sees a TListBox as a list whose items are its lines,
// named by their text, with the selected state on the selected line and the
// focus on the current one. The list box tells it of its changes here.

class TListBox;

/// Makes List known to assistive technology; called once by each list box.
void AttachListBoxAccessibility(TListBox& List);
/// The selected line changed.
void NotifyListBoxSelection(TListBox& List);
/// The current line changed.
void NotifyListBoxFocus(TListBox& List);
/// The lines were replaced.
void NotifyListBoxLinesChanged(TListBox& List);
