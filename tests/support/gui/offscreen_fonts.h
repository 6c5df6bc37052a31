// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's offscreen platform reads its fonts from one folder, which on Windows is none of Windows'
// own. Called before the application object exists, this points it at %WINDIR%\Fonts there,
// where the window's families are installed (under Wine, into its prefix), unless QT_QPA_FONTDIR
// says otherwise; elsewhere it does nothing.
void UseTheSystemsFontsOffscreen();
