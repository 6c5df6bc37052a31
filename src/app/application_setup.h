#pragma once

// What the program sets on its application object before it opens the main window: its name,
// and the icon its windows show. Needs the icon resource linked into the executable.
void SetUpApplication();
