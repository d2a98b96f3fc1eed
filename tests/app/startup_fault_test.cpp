// The last-resort report of a failed start.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "blend/errors.h"
#include "box_probe.h"
#include "test_application.h"

namespace {

// Checks how a startup failure is worded, captured and shown. The text cases feed hand-built
// faults to the formatter, and a round trip parses formatted addresses back to numbers. Another
// test builds a fault from an exception in flight, and the last one sends a fault through the real
// report and compares both stderr and the message box with the formatter's own text. This helper
// turns plain integers into code addresses that are only compared and printed, never dereferenced.
const void* address(std::uintptr_t value) {
  return reinterpret_cast<const void*>(value);
}

struct TextCase {
  app::StartupFault fault;
  const char* text;
};

TEST(StartupFaultText, KindModuleAddressThenMessageWithFullStop) {
  const TextCase cases[] = {
      {{"blend::Error", "FILLPLAN.EXE", address(0xDEADBEEF), "Fenster fehlt"},
       "Exception blend::Error in Modul FILLPLAN.EXE bei 00000000DEADBEEF.\nFenster fehlt."},
      {{"std::bad_alloc", "quozmar", address(0x7F12AB34CD56), "std::bad_alloc"},
       "Exception std::bad_alloc in Modul quozmar bei 00007F12AB34CD56.\nstd::bad_alloc."},
      // A message that ends in a full stop keeps it single; any other ending gets one, even
      // characters that the error report of commands leaves alone.
      {{"QtFatalMsg", "quozmar", address(0), "Kein Bildschirm."},
       "Exception QtFatalMsg in Modul quozmar bei 0000000000000000.\nKein Bildschirm."},
      {{"QtFatalMsg", "quozmar", address(1), "Abbruch!"},
       "Exception QtFatalMsg in Modul quozmar bei 0000000000000001.\nAbbruch!."},
      {{"int", "quozmar", address(UINTPTR_MAX), ""},
       "Exception int in Modul quozmar bei FFFFFFFFFFFFFFFF.\n."},
  };
  for (const TextCase& c : cases) EXPECT_EQ(app::startupFaultText(c.fault), c.text);
}

TEST(StartupFaultText, AddressReadsBackAsTheSameValue) {
  // Powers of three stay odd even when they wrap, so the condition alone would never end the loop;
  // the break leaves before the product overflows, with 3^40 as the last value for 64-bit
  // addresses.
  for (std::uintptr_t value = 1; value != 0; value *= 3) {
    const std::string text = app::formatCodeAddress(address(value));
    ASSERT_EQ(text.size(), 16u);
    // strtoull would also take lowercase digits, a sign or a 0x prefix, so the alphabet is checked
    // separately.
    EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos) << text;
    EXPECT_EQ(std::strtoull(text.c_str(), nullptr, 16), value) << text;
    if (value > UINTPTR_MAX / 3) break;
  }
}

TEST(StartupFault, CurrentExceptionGivesKindAndMessage) {
  try {
    throw blend::FloatingPointError(blend::FloatingPointFault::Overflow);
  } catch (...) {
    // The call has to stay inside the handler, because the exception is current only while it is
    // being handled.
    const app::StartupFault fault = app::currentStartupFault("quozmar", address(0x1234));
    EXPECT_EQ(fault.kind, "blend::FloatingPointError");
    EXPECT_EQ(fault.module, "quozmar");
    EXPECT_EQ(fault.address, address(0x1234));
    EXPECT_EQ(fault.message, "Gleitkommaüberlauf");
  }
}

TEST(StartupFault, ReportGoesToStderrAndIntoAnOwnerlessBox) {
  // Qt widgets need an application object, so it is created before the report opens its box.
  shelltest::testApplication();
  const app::StartupFault fault{"blend::Error", "quozmar", address(0xABC), "Fenster fehlt"};
  shelltest::BoxProbe probe;
  testing::internal::CaptureStderr();
  app::reportStartupFault(fault);
  const std::string written = testing::internal::GetCapturedStderr();

  // The toolkit may add warnings of its own after the report.
  EXPECT_TRUE(written.starts_with("Anwendungsfehler\n" + app::startupFaultText(fault) + "\n"))
      << written;
  // Fatal on a mismatch, since front() on an empty list is undefined.
  ASSERT_EQ(probe.boxes().size(), 1u);
  const shelltest::SeenBox& box = probe.boxes().front();
  EXPECT_EQ(box.caption, QStringLiteral("Anwendungsfehler"));
  EXPECT_EQ(box.text, QString::fromStdString(app::startupFaultText(fault)));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(box.modality, Qt::ApplicationModal);
  EXPECT_EQ(box.owner, nullptr);
}

}  // namespace
