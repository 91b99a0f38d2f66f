// Placeholder until the examples dialog lands.
#include "twinsun/TwinsunApp.h"

namespace twinsun {
void TwinsunApp::StartExampleFromCommandLine(const std::string&) {}
void TwinsunApp::UnloadExamples() {}
}  // namespace twinsun
