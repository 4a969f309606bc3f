// The handheld shell's dialog services.
//
// On the handheld the shell shows a dialog full screen and raises or lowers
// the soft input panel for it. Here a dialog keeps its own size and place
// (it is centred on the screen already) and there is no input panel, so
// these calls check their arguments and do nothing more.
#pragma once

#include <cstdint>

#include "platform/windows/handles.h"

namespace wf {

inline constexpr std::uint32_t SHIDIM_FLAGS = 0x0001;

inline constexpr std::uint32_t SHIDIF_DONEBUTTON = 0x0001;
inline constexpr std::uint32_t SHIDIF_SIZEDLG = 0x0002;
inline constexpr std::uint32_t SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr std::uint32_t SHIDIF_SIPDOWN = 0x0008;
inline constexpr std::uint32_t SHIDIF_FULLSCREENNOMENUBAR = 0x0010;

struct SHINITDLGINFO {
    std::uint32_t dwMask = 0;
    HWND hDlg;
    std::uint32_t dwFlags = 0;
};

// False for a null record or a window that is not a dialog.
bool SHInitDialog(const SHINITDLGINFO* info);

enum SIPSTATE {
    SIP_UP = 0,
    SIP_DOWN = 1,
    SIP_FORCEDOWN = 2,
    SIP_UNCHANGED = 3,
    SIP_INPUTDIALOG = 4
};

// The input-panel preference of a dialog: false for a stale window.
bool SHSipPreference(HWND hwnd, SIPSTATE state);

}  // namespace wf
