// The rows of the Cyclone III family. Every cell is a named text of the family
// or a key constant of the core; the tables are constant data, complete before
// any code runs.
#include "devices/cyclone3_tables.h"

#include "core/keys.h"

namespace ACycIII {
namespace {

// The pattern has no '*', so AsterSplitMatch treats it as one piece that may stand anywhere in the
// model: "EP3C25F324" matches and gives the key "EP3C". A shorter pattern would draw the parts of
// other families in here.
constexpr ModelRow kModelRows[] = {
    {"EP3C", PKG_EP3C, AsterSplit0},
};

// The order of the rows is fixed: MSEL has index 0 and BANK1 index 1, so bank n stands n-1 rows
// after BANK1, and BANK4 is at 1 + 3 = 4. A row put between the bank rows would shift every later
// bank onto the wrong rule. Titles must stay unique, because FindRuleRow stops at the first equal
// one. The criterion cannot identify a row: the pull-up rows for nSTATUS, CONF_DONE, nCONFIG, TDI
// and TMS share one text.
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
    {FamilyKey, TITLE_CFG_nSTATUS_PULLUP, "ピンが存在するBANKのVCCIOにPullUpされていること。"},
    {FamilyKey, TITLE_CFG_CONF_DONE_PULLUP, "ピンが存在するBANKのVCCIOにPullUpされていること。"},
    {FamilyKey, TITLE_CFG_nCONFIG_PULLUP, "ピンが存在するBANKのVCCIOにPullUpされていること。"},
    {FamilyKey, TITLE_CFG_nCE, "GNDに接続されている場合マスターデバイスとする。"},
    {FamilyKey, TITLE_CFG_nCEO, "他のFPGAのnCEに接続されている場合マルチコンフィグ（異データ）とする。"},
    {FamilyKey, TITLE_AS_DATA0, "Serial config deviceのDATA出力に接続されていること。"},
    {FamilyKey, TITLE_AS_DATA0_DAMPER, "25Ωダンパ抵抗を介して接続されていること。"},
    {FamilyKey, TITLE_AS_DCLK, "Serial config deviceのCLK入力に接続されていること。"},
    {FamilyKey, TITLE_AS_nCSO, "Serial config deviceのCS入力に接続されていること。"},
    {FamilyKey, TITLE_AS_ASDO, "Serial config deviceのDATA入力に接続されていること。"},
    {FamilyKey, TITLE_PS_DATA0, "バッファ出力に接続されていること。"},
    {FamilyKey, TITLE_PS_DCLK, "PSモード時入力端子になる。バッファ出力に接続されていること。"},
    {FamilyKey, TITLE_PS_nCSO, "PSモード時nCSOはFLASH_NCE端子となる。"},
    {FamilyKey, TITLE_PS_ASDO, "PSモード時ASDOはDATA[1]端子となる。"},
    {FamilyKey, TITLE_AP_DATA, "FLASHメモリのDATA出力に接続されていること。"},
    {FamilyKey, TITLE_AP_DCLK, "FLASHメモリのCLK入力に接続されていること。"},
    {FamilyKey, TITLE_AP_nRESET, "FLASHメモリのRST入力に接続されていること。"},
    {FamilyKey, TITLE_AP_FLASH_nCE, "FLASHメモリのCE入力に接続されていること。"},
    {FamilyKey, TITLE_AP_nOE, "FLASHメモリのOE入力に接続されていること。"},
    {FamilyKey, TITLE_AP_nAVD, "FLASHメモリのADV入力に接続されていること。"},
    {FamilyKey, TITLE_AP_nWE, "FLASHメモリのWE入力に接続されていること。"},
    {FamilyKey, TITLE_AP_PADD, "FLASHメモリのA入力に接続されていること。"},
    {FamilyKey, TITLE_JTAG_TDI_PULLUP, "ピンが存在するBANKのVCCIOにPullUpされていること。"},
    {FamilyKey, TITLE_JTAG_TMS_PULLUP, "ピンが存在するBANKのVCCIOにPullUpされていること。"},
    {FamilyKey, TITLE_JTAG_TCK_PULLDOWN, "ピンがGNDにPullDownされていること。"},
    {FamilyKey, TITLE_CONFIG_MODE, "設計者判断"},
    {FamilyKey, TITLE_AS_CONFIG_VOLT, "Configモード電圧とConfig端子BANK電圧が合致していること。"},
    {FamilyKey, TITLE_AP_SAME_FLASH, "FLASHメモリ接続が同一のFLASHメモリに接続されていること。"},
};

// Each entry is both a column of the family's database and the unit key its value is stored under,
// so a changed entry must agree with the database and with the code that reads the unit. NAME and
// CFG_FUNC hold the values that the configuration pin texts are compared with.
constexpr const char* kDbColumns[] = {
    BANK, VREFB_GROUP, NAME, OP_FUNC, CFG_FUNC, DQSX8X9, DQSX16X18, DQSX32X36, IO, SIG, LOGIC, VOLT,
};

// Example: "LLHL" means MSEL3, MSEL2 and MSEL0 low and MSEL1 high, which gives AS at 3.3V. A mode
// key does not lead back to one row, since MODE_AP alone stands in seven. The closing row is
// counted by size(), so a loop over the table meets it too.
constexpr ConfigModeRow kConfigModeRows[] = {
    {"LLLL", "Passive Serial Standard (PS Standard POR)", "3.3/3.0/2.5V", MODE_PS},
    {"LLHL", "Fast Active Serial Standard (AS Standard POR)", "3.3V", MODE_AS},
    {"LLHH", "Fast Active Serial Standard (AS Standard POR)", "3.0/2.5V", MODE_AS},
    {"LHLL", "Fast Active Serial Fast (AS Fast POR)", "3.0/2.5V", MODE_AS},
    {"LHLH", "Active Parallel ×16 Fast (AP Fast POR)", "3.3V", MODE_AP},
    {"LHHL", "Active Parallel ×16 Fast (AP Fast POR)", "1.8V", MODE_AP},
    {"LHHH", "Active Parallel ×16 Standard (AP Standard POR)", "3.3V", MODE_AP},
    {"HLLL", "Active Parallel ×16 Standard (AP Standard POR)", "1.8V", MODE_AP},
    {"HLLH", "Spansion Active Parallel ×16 Standard", "1.8V", MODE_AP},
    {"HLHL", "Spansion Active Parallel ×16 Standard", "1.8V", MODE_AP},
    {"HLHH", "Active Parallel ×16 Standard (AP Standard POR)", "3.0/2.5V", MODE_AP},
    {"HHLL", "Passive Serial Fast (PS Fast POR)", "3.3/3.0/2.5V", MODE_PS},
    {"HHLH", "Fast Active Serial Fast (AS Fast POR)", "3.3V", MODE_AS},
    {"HHHL", "Fast Passive Parallel Fast (FPP Fast POR)", "3.3/3.0/2.5V", MODE_PP},
    {"HHHH", "Fast Passive Parallel Fast (FPP Fast POR)", "1.8/1.5V", MODE_PP},
    // The device has no mode for the levels LLLH; the table ends in an empty row.
    {EMPTY_TEXT, EMPTY_TEXT, EMPTY_TEXT, EMPTY_TEXT},
};

// MSEL runs upwards from 0 here, while a levels text starts with MSEL3: the level of MSELk is at
// position 3-k of that text.
constexpr const char* kConfigPinTexts[] = {
    CFG_nSTATUS, CFG_CONF_DONE, CFG_nCONFIG, CFG_nCE, CFG_FLASH_nCE_nCSO, CFG_DATA1_ASDO,
    CFG_DATA0, CFG_nCEO, CFG_DCLK, CFG_MSEL0, CFG_MSEL1, CFG_MSEL2, CFG_MSEL3,
    CFG_TCK, CFG_TMS, CFG_TDI, CFG_TDO, CFG_nRESET, CFG_nOE, CFG_nAVD, CFG_nWE,
};

// These are the same constants that fill the mode cells of kConfigModeRows; both FPP rows there
// carry MODE_PP.
constexpr const char* kSchemeKeys[] = {MODE_AS, MODE_AP, MODE_PS, MODE_PP};

}  // namespace

// The leading :: is needed because the header declares a variable ModelTable in this namespace,
// which hides the type of that name. The extern matches the header's declaration; a constexpr
// variable at namespace scope has internal linkage by default.
extern constexpr ::ModelTable ModelTable{kModelRows};
extern constexpr ::RuleTable RuleTable{kRuleRows};
extern constexpr ::DbColumns DbColumns{kDbColumns};
extern constexpr ::ConfigModeTable ConfigModeTable{kConfigModeRows};
extern constexpr TextList ConfigPinTexts{kConfigPinTexts};
// The view only points at its array and owns nothing; the array has static storage, so the pointer
// stays valid for the whole run.
extern constexpr TextList SchemeKeys{kSchemeKeys};

}  // namespace ACycIII
