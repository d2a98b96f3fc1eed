// Windows: the system names the program file with backslashes, and "/" separates folders as
// well.
#include "title_cases.h"

namespace shelltest {
namespace {

const TitleCase cases[] = {
    {"C:\\Program Files\\QUOZMAR\\QUOZMAR.exe", "Quozmar"},
    {"C:\\Users\\taucher\\FÜLLPLAN.EXE", "Füllplan"},
    {"\\\\SERVER\\GAS\\QUOZMAR.EXE", "Quozmar"},
    {"Z:\\opt\\Gas.Tools\\MIXER.EXE", "Mixer"},
    // The same paths give another title on Linux.
    {"/tmp/Gas.Tools\\MIXER", "Mixer"},
    {"ENDS\\", ""},
    {"C:/Tools\\Gas/MIX.EXE", "Mix"},
    {"C:\\Tools/Gas\\ÖLTANK.EXE", "Öltank"},
    {"C:\\Tools\\", ""},
};

}  // namespace

const std::span<const TitleCase> systemTitleCases = cases;

}  // namespace shelltest
