#pragma once
// The one application object of a test process: a ShellApplication on the offscreen platform
// (unless QT_QPA_PLATFORM or the build names another), so that boxes open and close without a
// display.
#include <QString>

#include "app/error_report.h"

namespace shelltest {

inline const QString testTitle = QStringLiteral("Testtitel");

// Created on first use with the caption `testTitle`; lives until the tests end.
app::ShellApplication& testApplication();

}  // namespace shelltest
