// The texts of the device judging's verdicts, in one place. The compiler
// stores them as CP932 like every text of the system.
#pragma once

namespace jmsg {

// Path-count rules: appended to the expected word (or words).
inline constexpr char ONE_PATH_OK[] = "パス１本あり。正常。";
inline constexpr char MANY_PATHS_NG[] = "パス複数あり。異常！";
inline constexpr char NO_PATH_NG[] = "なし。異常！";
inline constexpr char ALTERNATIVES_NG[] = "異常！";

// Lines between an FPGA and its configuration flash. One that reaches a pin
// of another role is NG whatever its words, and names that pin between the
// two texts, after the expected word: "i-ICパスの接続先が役割の違う端子です
// (B1.IC5.1[nCS])。異常！".
inline constexpr char OTHER_ROLE_HEAD[] = "パスの接続先が役割の違う端子です(";
inline constexpr char OTHER_ROLE_TAIL[] = ")。異常！";
// One whose only ends on the bus are pins of unknown role (a part not
// fitted, a pin that no table names) is judged by its words, and says so
// after their verdict, naming the first such pin.
inline constexpr char UNKNOWN_ROLE_HEAD[] = "接続先の端子の役割は不明です(";
inline constexpr char UNKNOWN_ROLE_TAIL[] = ")。";

// Bank voltage rules of the Cyclone III family.
inline constexpr char C3_NO_SUPPLY[] = "BANK電源に供給がありません";
inline constexpr char C3_MANY_SUPPLIES[] = "BANK電源に複数電圧の供給があります";
inline constexpr char C3_AGREE[] = "異常なし。";
inline constexpr char C3_OTHER_SIGNAL[] = "に属するIO端子に電圧の違う信号あり。";

// Bank voltage rules of the Spartan-6 family.
inline constexpr char S6_NO_SUPPLY[] = "BANK電源に供給がありません。異常！";
inline constexpr char S6_MANY_SUPPLIES[] = "BANK電源に複数電圧の供給があります。異常！";
inline constexpr char S6_AGREE[] = "正常";
inline constexpr char S6_OTHER_SIGNAL[] = "に属するIO端子などで別の電圧の信号が入っています。異常！";

}  // namespace jmsg
