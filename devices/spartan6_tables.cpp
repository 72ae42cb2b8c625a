// The rows of the Spartan-6 family. Every cell is a named text of the family
// or a key constant of the core; the tables are constant data, complete before
// any code runs.
#include "devices/spartan6_tables.h"

#include "core/keys.h"

namespace XSprtnVI {
namespace {

// Supplies the constant data that marks a part as Spartan-6 and gives its judge rule texts,
// database columns, configuration modes and pin names. The one model pattern has no '*', so it
// forms a single piece and ModelMatch accepts a model that holds "XC6SLX" anywhere. There is no
// pin list or package table: pin data comes from XSprtnVI.db, and the pin and bank texts here have
// to agree with what it holds.
constexpr ModelRow kModelRows[] = {
    {"XC6SLX", PKG_XC6SLX, AsterSplit0},
};

// Row 0 is the MSEL rule and BANKn stands at row n, so BANK5 is reached as the BANK1 row plus 4. A
// row put between the banks would make the later ones report under a wrong title.
constexpr RuleRow kRuleRows[] = {
    {FamilyKey, TITLE_MSEL_VOLT, "MSELのHigh信号の供給元電圧が2.5Vであるかを判定します。"},
    {FamilyKey, TITLE_BANK1_VOLT, "BANK1の電圧と、そのBANK1に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK2_VOLT, "BANK2の電圧と、そのBANK2に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK3_VOLT, "BANK3の電圧と、そのBANK3に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK4_VOLT, "BANK4の電圧と、そのBANK4に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK5_VOLT, "BANK5の電圧と、そのBANK5に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK6_VOLT, "BANK6の電圧と、そのBANK6に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK7_VOLT, "BANK7の電圧と、そのBANK7に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_BANK8_VOLT, "BANK8の電圧と、そのBANK8に属するIOの電圧に不整合が無いこと。"},
    {FamilyKey, TITLE_CCLK_PU, "PullUpされていること。"},
    {FamilyKey, TITLE_CCLK_PD, "PullDownされていること。"},
    {FamilyKey, TITLE_CCLK_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_INIT_B_PU, "PullUpされていること。"},
    {FamilyKey, TITLE_PROGRAM_B_PU, "PullUpされていること。"},
    {FamilyKey, TITLE_DONE_PU, "PullUpされていること。"},
    {FamilyKey, TITLE_SUSPEND_DIRECTL, "DirectL接続されていること。"},
    {FamilyKey, TITLE_SUSPEND_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SUSPEND_PD, "PullDownされていること。"},
    {FamilyKey, TITLE_HSWAPEN_DIRECTL, "DirectL接続されていること。"},
    {FamilyKey, TITLE_HSWAPEN_IC, "IC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_HSWAPEN_PD, "PullDownされていること。"},
    {FamilyKey, TITLE_JTAG_TDI_CN, "CNに接続されていること。"},
    {FamilyKey, TITLE_JTAG_TMS_CN, "CNに接続されていること。"},
    {FamilyKey, TITLE_JTAG_TCK_CN, "CNに接続されていること。"},
    {FamilyKey, TITLE_JTAG_TDO_CN, "CNに接続されていること。"},
    {FamilyKey, TITLE_MSERIAL_DIN_IC, "Rを介してIC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_MSERIAL_MOSI_IC, "Rを介してIC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_MSELMAP_DONE_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_MSELMAP_INIT_B_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SSERIAL_DIN_IC, "Rを介してIC_O/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SSERIAL_DONE_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SSERIAL_INIT_B_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_SSELMAP_DONE_IC, "IC_I/IO端子に接続されていること。"},
    {FamilyKey, TITLE_CONFIG_MODE, "設計者判断"},
    {FamilyKey, TITLE_AS_CONFIG_VOLT, "Configモード電圧とConfig端子BANK電圧が合致していること。"},
    {FamilyKey, TITLE_AP_SAME_FLASH, "FLASHメモリ接続が同一のFLASHメモリに接続されていること。"},
};

constexpr const char* kDbColumns[] = {BANK, BUFIO2, NAME, IO, SIG, LOGIC, VOLT};

// In "LH" M1 is low and M0 is high, which selects master serial.
constexpr ConfigModeRow kConfigModeRows[] = {
    {"LL", "マスター SelectMAP/BPI", EMPTY_TEXT, MODE_MasterSelectMAP},
    {"LH", "マスター シリアル/SPI", EMPTY_TEXT, MODE_MasterSerial},
    {"HL", "スレーブ SelectMAP", EMPTY_TEXT, MODE_SlaveSelectMAP},
    {"HH", "スレーブ シリアル", EMPTY_TEXT, MODE_SlaveSerial},
};

// Not in the row order of the table above: entry 0 is MasterSerial, while row 0 there is
// MasterSelectMAP.
constexpr const char* kConfigModeKeys[] = {
    MODE_MasterSerial, MODE_MasterSelectMAP, MODE_SlaveSelectMAP, MODE_SlaveSerial,
};

// Holds 57 entries but 55 different texts, since DIN equals D0 and MOSI equals CSI_B. A search by
// text from the front therefore stops at DIN or MOSI and never reaches the other two.
constexpr const char* kConfigPinNames[] = {
    PIN_M0, PIN_M1, PIN_CCLK, PIN_INIT_B, PIN_PROGRAM_B, PIN_DONE, PIN_DIN, PIN_SUSPEND,
    PIN_HSWAPEN, PIN_TCK, PIN_TMS, PIN_TDI, PIN_TDO,
    PIN_RDWR_B, PIN_MOSI, PIN_CSO_B, PIN_CSI_B, PIN_D0,
    PIN_D1, PIN_D2, PIN_D3, PIN_D4, PIN_D5, PIN_D6, PIN_D7, PIN_D8,
    PIN_D9, PIN_D10, PIN_D11, PIN_D12, PIN_D13, PIN_D14, PIN_D15,
    PIN_A0, PIN_A1, PIN_A2, PIN_A3, PIN_A4, PIN_A5, PIN_A6, PIN_A7,
    PIN_A8, PIN_A9, PIN_A10, PIN_A11, PIN_A12, PIN_A13, PIN_A14, PIN_A15,
    PIN_A16, PIN_A17, PIN_A18, PIN_A19, PIN_A20, PIN_A21, PIN_A22, PIN_A23,
};

// These are whole BANK texts: "101" is an entry of its own and has nothing to do with BANK1. A pin
// without BANK is skipped too but has no entry here.
constexpr const char* kSkippedBanks[] = {BANK_NA, BANK_NOPAD, BANK_101, BANK_123, BANK_245, BANK_267};

}  // namespace

// The :: picks the global type over the object of the same name in this namespace.
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr ::RuleTable RuleTable{kRuleRows};
extern constexpr ::DbColumns DbColumns{kDbColumns};
extern constexpr ::ConfigModeTable ConfigModeTable{kConfigModeRows};
extern constexpr TextList ConfigModeKeys{kConfigModeKeys};
extern constexpr TextList ConfigPinNames{kConfigPinNames};
extern constexpr TextList SkippedBanks{kSkippedBanks};

}  // namespace XSprtnVI
