// The system's own message texts, in one place. Source files are UTF-8; the
// compiler stores these literals as CP932, like every text of the system.
#pragma once

namespace msg {

// The word of a failure.
inline constexpr char SHIPPAI[] = "失敗";
// The tail of the failure convention's message-box text.
inline constexpr char ERROR_TAIL[] = " *** error  異常発生\n";
// A database that cannot be opened; "%s" takes the database's error text.
inline constexpr char DB_ERROR_FMT[] = "エラーメッセージ: %s\n";
// The console word of the unit comparison's failure.
inline constexpr char EXCEPTION_CAUGHT[] = "[例外をキャッチ] *** error ";

// An input file that cannot be opened: the console line and the message box
// put the path between the two parts; the box adds the system's reason.
inline constexpr char INPUT_OPEN_HEAD[] = " *** error  入力ファイル(";
inline constexpr char INPUT_OPEN_TAIL[] = ")を開けません";

}  // namespace msg
