// SPDX-FileCopyrightText: 2026 the colorwheel authors
// SPDX-License-Identifier: MIT

#pragma once
// A custom control that records what reaches its virtual handlers.

#include <colorwheel/platform/CustomControl.h>

#include <string>
#include <vector>

// Turns a control's virtual handlers into data a test can read afterwards. Mouse, focus and click
// handlers append a line to fLog, while keys, scroll messages and wheel messages are copied whole
// into their own vectors. Some overrides then pass on to TCustomControl and others stop at the
// record, so a scroll message gets no answer unless a subclass gives one. fStyle and fExStyle are
// read when CreateParams runs, fDlgCode and fPaint at each call.
class ProbeControl : public TCustomControl {
public:
    using TCustomControl::CMHintShow;
    using TCustomControl::TCustomControl;
    using TCustomControl::WMMouseWheel;

    unsigned fStyle{0};
    unsigned fExStyle{0};
    int fDlgCode{0};
    int fCreateWnds{0};
    int fFocusChanges{0};
    std::vector<std::string> fLog;
    std::vector<TWMScroll> fScrolls;
    std::vector<TWMMouseWheel> fWheels;
    std::vector<std::pair<int, TShiftState>> fKeys;
    std::function<void()> fPaint;

    void Log(std::string s) { fLog.push_back(std::move(s)); }

protected:
    void CreateParams(TCreateParams& Params) override {
        TCustomControl::CreateParams(Params);
        Params.Style |= fStyle;
        Params.ExStyle |= fExStyle;
    }
    void CreateWnd() override {
        TCustomControl::CreateWnd();
        ++fCreateWnds;
    }
    void Paint() override {
        if (fPaint) fPaint();
    }
    void MouseDown(TMouseButton B, TShiftState S, int X, int Y) override {
        // Logged before the base handler runs, so anything that handler triggers appears after
        // this entry.
        Log("down " + std::to_string(B) + " " + std::to_string(X) + "," + std::to_string(Y) +
            (S.Contains(ssDouble) ? " double" : ""));
        TCustomControl::MouseDown(B, S, X, Y);
    }
    void MouseMove(TShiftState S, int X, int Y) override {
        Log("move " + std::to_string(X) + "," + std::to_string(Y));
        TCustomControl::MouseMove(S, X, Y);
    }
    void MouseUp(TMouseButton B, TShiftState S, int X, int Y) override {
        Log("up " + std::to_string(B) + " " + std::to_string(X) + "," + std::to_string(Y));
        TCustomControl::MouseUp(B, S, X, Y);
    }
    void Click() override {
        Log("click");
        TCustomControl::Click();
    }
    void DblClick() override {
        Log("dblclick");
        TCustomControl::DblClick();
    }
    void CMMouseEnter() override { Log("enter"); }
    void CMMouseLeave() override { Log("leave"); }
    void CMEnter() override { Log("focus in"); }
    void CMExit() override { Log("focus out"); }
    void CMFocusChanged() override { ++fFocusChanges; }
    void KeyDown(int& Key, TShiftState Shift) override {
        // Copied before the base call, which receives Key by reference and could change it.
        fKeys.emplace_back(Key, Shift);
        TCustomControl::KeyDown(Key, Shift);
    }
    // The base class is not asked; the answer is exactly fDlgCode, 0 by default.
    void WMGetDlgCode(TWMGetDlgCode& Message) override { Message.Result = fDlgCode; }
    void WMVScroll(TWMScroll& Message) override { fScrolls.push_back(Message); }
    void WMMouseWheel(TWMMouseWheel& Message) override {
        // The base runs first here, so the stored copy holds the Result it left in the message.
        TCustomControl::WMMouseWheel(Message);
        fWheels.push_back(Message);
    }
};
