#pragma once
// The texts that the commands write into the error line (Label33) and the hint line (Label34).
// Character for character, trailing blanks included.
#include <string_view>

namespace form {

inline constexpr std::string_view targetMixMessage =
    "Fehler bei der Zusammensetzung des Zielgemisches, Werte ergeben addiert nicht 100% !";
inline constexpr std::string_view residualGasMessage =
    "Fehler bei der Zusammensetzung des Restgases, Werte ergeben addiert nicht 100% !";

// Shown when Heliair is chosen and again after every Heliair Compute; ends with a blank.
inline constexpr std::string_view heliairHint = "Eine Eingabe genügt, entweder %O2, %N2 oder %He ";
inline constexpr std::string_view airToppingHint = "Gemischzusammensetzung nach dem Auftoppen";

}  // namespace form
