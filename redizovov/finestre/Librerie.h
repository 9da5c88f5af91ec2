#pragma once

namespace redizovov {

// Registers the class of every library the program drives under its
// identifier, so that the menu forms and the libraries create them through
// the class registry. Called at start-up; calling it again does no harm.
void RegistraLibrerie();

} // namespace redizovov
