// The system's own message texts, in one place. Source files are UTF-8; the
// compiler stores these literals as CP932, like every text of the system.
#pragma once

namespace msg {

// A list file that cannot be read.
inline constexpr char SHIPPAI[] = "失敗";
// The tail of the failure convention's message-box text.
inline constexpr char ERROR_TAIL[] = " *** error  異常発生\n";
// A database that cannot be opened; "%s" takes the database's error text.
inline constexpr char DB_ERROR_FMT[] = "エラーメッセージ: %s\n";
// The console word of the unit comparison's failure.
inline constexpr char EXCEPTION_CAUGHT[] = "[例外をキャッチ] *** error ";

// An input file that cannot be opened: the console line puts the path
// between the two parts, the message box shows the line without it.
inline constexpr char INPUT_OPEN_HEAD[] = " *** error  入力ファイル(";
inline constexpr char INPUT_OPEN_TAIL[] = ")を開けません\n";
inline constexpr char INPUT_OPEN_BOX[] = " *** error  入力ファイルを開けません\n";

}  // namespace msg
