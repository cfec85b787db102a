#pragma once

#include "app/CommandLine.h"

#include <functional>
#include <string>

/// The program's description and its own options; the file-camera path lands in the given string.
std::string studioDescription();
CommandLine::Group studioOptions(std::string &fileCameraPath);

/// Runs the body and turns whatever escapes it into "Error: " and its text on standard error and
/// status 1, so that no failure ends in std::terminate.
int runReportingErrors(const std::function<int()> &body);
