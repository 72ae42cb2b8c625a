// The Japanese texts of the result and check pages: table titles, section
// headings and the titles and rules of the five whole-design checks, kept in
// one place like the rest of the system's own texts.
#pragma once

namespace pagetext {

// Result pages.
inline constexpr char ALL_CHECK_RESULTS[] = "全チェック結果";
inline constexpr char ALL_IC[] = "全IC";
inline constexpr char ALL_UNITS[] = "全ユニット";
inline constexpr char ALL_CONNECTORS[] = "全コネクタ";
inline constexpr char ALL_OSCILLATORS[] = "全発振器";
inline constexpr char ALL_STATUS[] = "全ステータス";
inline constexpr char RESULT[] = "結果";
inline constexpr char DEVICE_DETAIL[] = "デバイス詳細";
inline constexpr char PIN_STATUS[] = "各Pinステータス";
inline constexpr char EACH_OBJECT[] = "各オブジェクト";
inline constexpr char TITLE_OPEN[] = "【 ";
inline constexpr char TITLE_CLOSE[] = " 】";

// The whole-design checks: record titles, rules and their pages' sections.
inline constexpr char GND_MULT_TITLE[] = "浮きGNDチェック";
inline constexpr char GND_MULT_KIKAKU[] = "GNDの文字がNetエイリアスに入ったNetが、GNDに繋がっていない場合NGになります。";
inline constexpr char NC_CHECK_TITLE[] = "NCチェック";
inline constexpr char NC_CHECK_KIKAKU[] = "NC端子があればNGになります。";
inline constexpr char POW_SHORT_TITLE[] = "電源ショートチェック";
inline constexpr char POW_SHORT_KIKAKU[] = "GNDとVCCがショートしている箇所があればNGになります。";
inline constexpr char IO_CHECK_TITLE[] = "IO不整合チェック";
inline constexpr char IO_CHECK_KIKAKU[] = "出力がぶつかっている箇所があればNGになります。";
inline constexpr char INPUT_NC_TITLE[] = "Input端子のNonConnectチェック";
inline constexpr char INPUT_NC_KIKAKU[] = "Input端子がOpenになっていたら異常。";
inline constexpr char GND_MULT_PLACES[] = "浮きGND箇所";
inline constexpr char NC_PLACES[] = "NC箇所";
inline constexpr char SHORT_PLACES[] = "ショート箇所";
inline constexpr char IO_CHECK_PLACES[] = "IO不整合箇所";
inline constexpr char PATH_RESULT_HEADER[] = "パス評価結果";
inline constexpr char TERMS_DETAIL_HEADER[] = "終端詳細";

}  // namespace pagetext
