// Linux: only "/" separates folders; a backslash is an ordinary character of a file name.
#include "title_cases.h"

namespace shelltest {
namespace {

const TitleCase cases[] = {
    {"/home/taucher/FÜLL\\PLAN.EXE", "Füll\\plan"},
    {"/opt/C:\\Tools\\MIX.EXE", "C:\\tools\\mix"},
    {"\\\\SERVER\\GAS\\QUOZMAR.EXE", "\\\\server\\gas\\quozmar"},
    {"/tmp/Gas.Tools\\MIXER", "Gas"},
    {"ENDS\\", "Ends\\"},
};

}  // namespace

const std::span<const TitleCase> systemTitleCases = cases;

}  // namespace shelltest
