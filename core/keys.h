// The shared vocabulary of the system: keys of unit entries, value words,
// tags of the input and list files, file and page names, bitmap names and the
// words of the path classification. Every step compares against these exact
// texts, so each text is written once, here. constexpr arrays need no start-up
// construction, so no program can see one before it is made.
#pragma once

// Texts that are identifiers are named after themselves.
inline constexpr char SYMBOL[] = "SYMBOL";
inline constexpr char FORMAT[] = "FORMAT";
inline constexpr char FTYPE[] = "FTYPE";
inline constexpr char TYPE[] = "TYPE";
inline constexpr char FILEPATH[] = "FILEPATH";
inline constexpr char KEY[] = "KEY";
inline constexpr char RTYPE[] = "RTYPE";
inline constexpr char REFNUM[] = "REFNUM";
inline constexpr char ALIAS[] = "ALIAS";
inline constexpr char REF[] = "REF";
inline constexpr char PIN[] = "PIN";
inline constexpr char BANK[] = "BANK";
inline constexpr char NAME[] = "NAME";
inline constexpr char DEVKEY[] = "DEVKEY";
inline constexpr char MODEL[] = "MODEL";
inline constexpr char IMP[] = "IMP";
inline constexpr char SIG[] = "SIG";
inline constexpr char VALUE[] = "VALUE";
inline constexpr char MAKER[] = "MAKER";
inline constexpr char TAIATU[] = "TAIATU";
inline constexpr char PACKAGE[] = "PACKAGE";
inline constexpr char PinCount[] = "PinCount";
inline constexpr char MaxPinNum[] = "MaxPinNum";
inline constexpr char ResultName[] = "ResultName";
inline constexpr char ResultPath[] = "ResultPath";
inline constexpr char BUPath[] = "BUPath";
inline constexpr char ObjectType[] = "ObjectType";
inline constexpr char IO[] = "IO";
inline constexpr char Status[] = "Status";
inline constexpr char stDBHIT[] = "stDBHIT";
inline constexpr char stIO[] = "stIO";
inline constexpr char stLOGIC[] = "stLOGIC";
inline constexpr char stPOW[] = "stPOW";
inline constexpr char stPOWLOGIC[] = "stPOWLOGIC";
inline constexpr char stBANKVOLT[] = "stBANKVOLT";
inline constexpr char stSELVOLT[] = "stSELVOLT";
inline constexpr char Linked[] = "Linked";
inline constexpr char R_TARGET[] = "R_TARGET";
inline constexpr char R_CATEGORY[] = "R_CATEGORY";
inline constexpr char R_TITLE[] = "R_TITLE";
inline constexpr char R_JUDGE[] = "R_JUDGE";
inline constexpr char R_KIKAKU[] = "R_KIKAKU";
inline constexpr char R_JOTAI[] = "R_JOTAI";
inline constexpr char R_JOTAI_SHOSAI[] = "R_JOTAI_SHOSAI";
inline constexpr char R_TERMS[] = "R_TERMS";
inline constexpr char PATH_TERMS[] = "PATH_TERMS";
inline constexpr char jIO[] = "jIO";
inline constexpr char jSIG[] = "jSIG";
inline constexpr char jLOGIC[] = "jLOGIC";
inline constexpr char jVOLT[] = "jVOLT";
inline constexpr char SymbolFile[] = "SymbolFile";
inline constexpr char SymbolWidth[] = "SymbolWidth";
inline constexpr char LIBFILE[] = "LIBFILE";
inline constexpr char PowStatus[] = "PowStatus";
inline constexpr char NC_ENABLE[] = "NC_ENABLE";
inline constexpr char ALIAS_GND[] = "ALIAS_GND";
inline constexpr char PowShortStatus[] = "PowShortStatus";
inline constexpr char IOStatus[] = "IOStatus";
inline constexpr char SearchStatus[] = "SearchStatus";
inline constexpr char Passed[] = "Passed";
inline constexpr char PATHEND_TYPE[] = "PATHEND_TYPE";
inline constexpr char Category[] = "Category";
inline constexpr char Name[] = "Name";
inline constexpr char CFG_FUNC[] = "CFG_FUNC";
inline constexpr char LOGIC[] = "LOGIC";
inline constexpr char VOLT[] = "VOLT";
inline constexpr char SETUMEI[] = "SETUMEI";
inline constexpr char lib_ic_pin[] = "lib_ic_pin";
inline constexpr char lib_u2c[] = "lib_u2c";
inline constexpr char UMODEL[] = "UMODEL";
inline constexpr char CMODEL[] = "CMODEL";
inline constexpr char PMODEL[] = "PMODEL";
inline constexpr char TC_NAME[] = "TC_NAME";
inline constexpr char TC_VALUE[] = "TC_VALUE";
inline constexpr char CF_OB_STATUS[] = "CF_OB_STATUS";
inline constexpr char CF_OB_DETAIL[] = "CF_OB_DETAIL";
inline constexpr char CF_OB_PINLIST[] = "CF_OB_PINLIST";
inline constexpr char CF_PIN_STATUS[] = "CF_PIN_STATUS";
inline constexpr char CF_PIN_DETAIL[] = "CF_PIN_DETAIL";
inline constexpr char IP_Linked[] = "IP_Linked";
inline constexpr char IP_BmpFile[] = "IP_BmpFile";
inline constexpr char IP_BmpWidth[] = "IP_BmpWidth";
inline constexpr char IP_Status[] = "IP_Status";
inline constexpr char SetBOMRowStart[] = "SetBOMRowStart";
inline constexpr char SetBOMColRef[] = "SetBOMColRef";
inline constexpr char SetBOMColVal[] = "SetBOMColVal";
inline constexpr char SetBOMColModel[] = "SetBOMColModel";
inline constexpr char SetBOMColMaker[] = "SetBOMColMaker";
inline constexpr char SetBOMColImp[] = "SetBOMColImp";
inline constexpr char TermRType[] = "TermRType";
inline constexpr char TermSig[] = "TermSig";
inline constexpr char TermValue[] = "TermValue";
inline constexpr char TermEach[] = "TermEach";
inline constexpr char ResultType[] = "ResultType";
inline constexpr char PSD_[] = "PSD_";
inline constexpr char AppPath[] = "AppPath";
inline constexpr char AppDrive[] = "AppDrive";
inline constexpr char AppDir[] = "AppDir";
inline constexpr char AppFilename[] = "AppFilename";
inline constexpr char AppExt[] = "AppExt";
inline constexpr char PrjPath[] = "PrjPath";
inline constexpr char PrjDrive[] = "PrjDrive";
inline constexpr char PrjDir[] = "PrjDir";
inline constexpr char PrjFilename[] = "PrjFilename";
inline constexpr char PrjExt[] = "PrjExt";
// The path parameters the first step derives from where the programs and the
// project file lie, and the backup folder it names, in the order it stores
// them. A project file's "[$]" line may not set them: the run would read its
// inputs, and write its pages, in another folder.
inline constexpr const char* kDerivedPathParams[] = {AppPath, AppDrive, AppDir,      AppFilename, AppExt, PrjPath,
                                                     PrjDrive, PrjDir,  PrjFilename, PrjExt,      BUPath};
// The parameters that the steps read from a project file's "[$]" lines: the
// bill-of-materials columns, the result folder, type and name, and the
// default terminal. A key in other letters ("SetBomColModel") would be kept
// and read by no step.
inline constexpr const char* kProjectParams[] = {SetBOMRowStart, SetBOMColRef, SetBOMColVal, SetBOMColModel,
                                                 SetBOMColMaker, SetBOMColImp, ResultPath,   ResultType,
                                                 ResultName,     TermRType,    TermSig,      TermValue};
inline constexpr char POW[] = "POW";
inline constexpr char LVDS[] = "LVDS";
inline constexpr char NC[] = "NC";
inline constexpr char NotHit[] = "NotHit";
inline constexpr char OK[] = "OK";
inline constexpr char NG[] = "NG";
inline constexpr char Warning[] = "Warning";
inline constexpr char NON[] = "NON";
inline constexpr char NORM[] = "NORM";
inline constexpr char End[] = "End";
inline constexpr char True[] = "True";
inline constexpr char False[] = "False";
inline constexpr char NotTerm[] = "NotTerm";
inline constexpr char NET[] = "NET";
inline constexpr char BOM[] = "BOM";
inline constexpr char PRJ[] = "PRJ";
inline constexpr char ETC[] = "ETC";
inline constexpr char SYS[] = "SYS";
inline constexpr char DB[] = "DB";
inline constexpr char Net[] = "Net";
inline constexpr char Ref[] = "Ref";
inline constexpr char Pin[] = "Pin";
inline constexpr char Term[] = "Term";
inline constexpr char Part[] = "Part";
inline constexpr char In[] = "In";
inline constexpr char Out[] = "Out";
inline constexpr char HTML[] = "HTML";
inline constexpr char PASSED[] = "PASSED";
inline constexpr char ALL[] = "ALL";  // R_CATEGORY of the whole-design check records
inline constexpr char CN[] = "CN";
inline constexpr char IC[] = "IC";
inline constexpr char GND[] = "GND";
inline constexpr char RTOP[] = "RTOP";
inline constexpr char RDATA[] = "RDATA";
inline constexpr char ET_RType[] = "ET_RType";
inline constexpr char ET_ImpOpen[] = "ET_ImpOpen";
inline constexpr char ET_Pins2Over[] = "ET_Pins2Over";
inline constexpr char ET_RegUpOverVal[] = "ET_RegUpOverVal";
inline constexpr char ET_RegDownUnderVal[] = "ET_RegDownUnderVal";
inline constexpr char ET_IOType[] = "ET_IOType";
inline constexpr char ET_Passed[] = "ET_Passed";
inline constexpr char ET_SigType[] = "ET_SigType";
inline constexpr char ET_NonConnect[] = "ET_NonConnect";
inline constexpr char IPS_NOTCHANGE[] = "IPS_NOTCHANGE";
inline constexpr char IPS_WHITE[] = "IPS_WHITE";
inline constexpr char IPS_NET_SAME_START[] = "IPS_NET_SAME_START";
inline constexpr char IPS_NET_SAME_STRAIGHT[] = "IPS_NET_SAME_STRAIGHT";
inline constexpr char IPS_NET_SAME_CROSS[] = "IPS_NET_SAME_CROSS";
inline constexpr char IPS_NET_SAME_BRANCH[] = "IPS_NET_SAME_BRANCH";
inline constexpr char IPS_REF_SAME_START[] = "IPS_REF_SAME_START";
inline constexpr char IPS_REF_SAME_STRAIGHT[] = "IPS_REF_SAME_STRAIGHT";
inline constexpr char IPS_REF_SAME_END[] = "IPS_REF_SAME_END";
inline constexpr char PU[] = "PU";
inline constexpr char PD[] = "PD";
inline constexpr char PATHCAP[] = "PATHCAP";
inline constexpr char DirectH[] = "DirectH";
inline constexpr char DirectL[] = "DirectL";
inline constexpr char NonConnect[] = "NonConnect";
inline constexpr char OPEN[] = "OPEN";
inline constexpr char NM[] = "NM";
inline constexpr char IC_NM[] = "IC_NM";
inline constexpr char THROUGH[] = "THROUGH";
inline constexpr char PATH_NOTMATCH[] = "PATH_NOTMATCH";
inline constexpr char AsterCount0[] = "AsterCount0";
inline constexpr char AsterSplit0[] = "AsterSplit0";
inline constexpr char CON_A[] = "CON_A";
inline constexpr char CON_B[] = "CON_B";
inline constexpr char KEY_A[] = "KEY_A";
inline constexpr char KEY_B[] = "KEY_B";
inline constexpr char AGAIN[] = "AGAIN";
inline constexpr char ULNumber[] = "ULNumber";
inline constexpr char UnitNumber[] = "UnitNumber";
inline constexpr char UnitACT[] = "UnitACT";
inline constexpr char InfoNumber[] = "InfoNumber";
inline constexpr char ACT[] = "ACT";
inline constexpr char CAT[] = "CAT";
inline constexpr char VAL[] = "VAL";
inline constexpr char PLKEY[] = "PLKEY";
inline constexpr char VREFB_GROUP[] = "VREFB_GROUP";
inline constexpr char OP_FUNC[] = "OP_FUNC";
inline constexpr char DQSX8X9[] = "DQSX8X9";
inline constexpr char DQSX16X18[] = "DQSX16X18";
inline constexpr char DQSX32X36[] = "DQSX32X36";
inline constexpr char BUFIO2[] = "BUFIO2";
inline constexpr char CLTYPE[] = "CLTYPE";
inline constexpr char FALSE[] = "FALSE";
inline constexpr char TEXT[] = "TEXT";
inline constexpr char BOTH[] = "BOTH";
inline constexpr char BUFullPath[] = "BUFullPath";
inline constexpr char ObjectOutFileName[] = "ObjectOutFileName";
inline constexpr char ObjectHTMLFileName[] = "ObjectHTMLFileName";
inline constexpr char ProcEnd[] = "ProcEnd";
inline constexpr char Check[] = "Check";
inline constexpr char R_RULENO[] = "R_RULENO";
inline constexpr char R_SETUMEI[] = "R_SETUMEI";
inline constexpr char Title[] = "Title";
inline constexpr char TC_MaxWidth[] = "TC_MaxWidth";
inline constexpr char TC_Strong[] = "TC_Strong";
inline constexpr char TC_Linked[] = "TC_Linked";
inline constexpr char Editor[] = "Editor";
inline constexpr char ConfigurationFunction[] = "ConfigurationFunction";
inline constexpr char MYDIR[] = "MYDIR";
inline constexpr char IP_KEY[] = "IP_KEY";
inline constexpr char IP_TYPE[] = "IP_TYPE";
inline constexpr char IP_BmpHeight[] = "IP_BmpHeight";
inline constexpr char SIGfromIN[] = "SIGfromIN";
inline constexpr char SIGfromIO[] = "SIGfromIO";
inline constexpr char SIGfromOUT[] = "SIGfromOUT";
inline constexpr char DBS[] = "DBS";
inline constexpr char Result[] = "Result";
inline constexpr char Biko[] = "Biko";
inline constexpr char NOPASS[] = "NOPASS";
inline constexpr char ET_NULL[] = "ET_NULL";
inline constexpr char NearPU[] = "NearPU";
// Part attributes that come with the design data: the FPGA configuration
// scheme or mode the device judging checks the configuration pins against.
inline constexpr char ACycIII_ConfigMode[] = "ACycIII_ConfigMode";
inline constexpr char XSprtnVI_ConfigMode[] = "XSprtnVI_ConfigMode";
inline constexpr char XSprtnVI_ConfigMode_description[] = "XSprtnVI_ConfigMode_description";
// The keys of the configuration modes: one part has one mode.
inline constexpr const char* kConfigModeAttributes[] = {ACycIII_ConfigMode, XSprtnVI_ConfigMode};

// Texts that are not identifiers, or whose name would clash with a keyword or
// a common macro.

// Unit kinds and flags.
inline constexpr char TYPE_NULL[] = "NULL";
inline constexpr char TRUE_MARK[] = "TRUE";   // unit marks of the checks
inline constexpr char FLAG_true[] = "true";   // the connection file's flag
inline constexpr char FLAG_false[] = "false";
inline constexpr char EMPTY_TEXT[] = "";

// Signal kinds, levels, directions and reference types.
inline constexpr char LVDS_P[] = "LVDS+";
inline constexpr char LVDS_N[] = "LVDS-";
inline constexpr char LV_L[] = "L";
inline constexpr char LV_H[] = "H";
inline constexpr char RT_R[] = "R";
inline constexpr char RT_C[] = "C";
inline constexpr char RT_L[] = "L";
inline constexpr char RT_CN[] = "CN";
inline constexpr char RT_IC[] = "IC";
inline constexpr char RT_Q[] = "Q";
inline constexpr char RT_D[] = "D";
inline constexpr char RT_X[] = "X";
inline constexpr char RT_Z[] = "Z";
inline constexpr char RT_U[] = "U";
inline constexpr char NG_OUTPUT_DUPLICATE[] = "NG Output Duplicate";
inline constexpr char WORD_F[] = "F";
inline constexpr char V1_2[] = "1.2V";
inline constexpr char V1_8[] = "1.8V";
inline constexpr char V2_5[] = "2.5V";
inline constexpr char V3_0[] = "3.0V";
inline constexpr char V3_3[] = "3.3V";

// Result pages, named after their files; each is also the project parameter
// that holds the page's path.
inline constexpr char PG_STYLE_CSS[] = "style1.css";
inline constexpr char PG_RESULT[] = "Result.html";
inline constexpr char PG_ALL_DEVICE_TOP[] = "ResultAllDeviceTop.html";
inline constexpr char PG_GND_MULT_LIST[] = "ResultGNDMultList.html";
inline constexpr char PG_IO_CHECK[] = "ResultIOCheck.html";
inline constexpr char PG_NC_CHECK[] = "ResultNCCheck.html";
inline constexpr char PG_POW_SHORT[] = "ResultPowShort.html";
inline constexpr char PG_SPECIFIC_PATH[] = "ResultSpecificPath.html";
inline constexpr char PG_NON_CONNECT_INPUT[] = "ResultNonConnectInput.html";

// Header texts of the pin-list columns of the result tables; "<br>" breaks
// the header line in the page.
inline constexpr char COLH_DB_HIT[] = "DB_Hit";
inline constexpr char COLH_SEIKAI[] = "正解<br>";
inline constexpr char COLH_KEKKA[] = "結果<br>";
inline constexpr char COLH_HYOKA[] = "評価<br>";
inline constexpr char COLH_TANSI_SETUMEI[] = "端子説明";
inline constexpr char COLH_PATH_HYOKA[] = "パス評価結果";
inline constexpr char COLH_SHUTAN_SHOSAI[] = "終端詳細";

// Folder tokens and the placeholders of stored links and picture paths.
inline constexpr char DIR_HTML[] = "HTML\\";
inline constexpr char DIR_DATA[] = "DATA\\";
inline constexpr char DIR_IMAGES[] = "IMAGES\\";
inline constexpr char PH_DATA_DIR[] = "($DATA_DIR)";
inline constexpr char PH_IMAGE_DIR[] = "($IMAGE_DIR)";

// Path-picture bitmaps and their widths.
inline constexpr char BMP_RES[] = "A_res_yoko_40x25.bmp";
inline constexpr char BMP_CAP[] = "A_cap_yoko_40x25.bmp";
inline constexpr char BMP_IND[] = "A_ind_yoko_40x25.bmp";
inline constexpr char BMP_IC[] = "A_ic_yoko_40x25.bmp";
inline constexpr char BMP_IC_ST[] = "A_ic_yoko_40x25_st.bmp";
inline constexpr char BMP_IC_KP[] = "A_ic_yoko_40x25_kp.bmp";
inline constexpr char BMP_IC_ED[] = "A_ic_yoko_40x25_ed.bmp";
inline constexpr char BMP_CN[] = "A_cn_yoko_40x25.bmp";
inline constexpr char BMP_CN_ST[] = "A_cn_yoko_40x25_st.bmp";
inline constexpr char BMP_CN_KP[] = "A_cn_yoko_40x25_kp.bmp";
inline constexpr char BMP_CN_ED[] = "A_cn_yoko_40x25_ed.bmp";
inline constexpr char BMP_TR[] = "A_tr_yoko_40x25.bmp";
inline constexpr char BMP_XXX[] = "A_xxx_yoko_40x25.bmp";
inline constexpr char BMP_NON_40[] = "A_NON_40x25.bmp";
inline constexpr char BMP_TANSI_HIDARI[] = "A_tansi_yoko_hidari_20x25.bmp";
inline constexpr char BMP_TANSI_MIGIHIDARI[] = "A_tansi_yoko_migihidari_20x25.bmp";
inline constexpr char BMP_TANSI_MIGI[] = "A_tansi_yoko_migi_20x25.bmp";
inline constexpr char BMP_TANSI[] = "A_tansi_yoko_20x25.bmp";
inline constexpr char BMP_NON_20[] = "A_NON_20x25.bmp";
inline constexpr char BMP_NET_HIDARI_MIGI[] = "A_net_hidari_migi_40x25.bmp";
inline constexpr char BMP_NET_HIDARI_MIGI_SITA[] = "A_net_hidari_migi_sita_40x25.bmp";
inline constexpr char BMP_NET_UE_MIGI[] = "A_net_ue_migi_40x25.bmp";
inline constexpr char BMP_NET_UE_MIGI_SITA[] = "A_net_ue_migi_sita_40x25.bmp";
inline constexpr char BMP_NET_UE_SITA[] = "A_net_ue_sita_40x25.bmp";
inline constexpr char BMP_NET_NC[] = "A_net_NC_40x25.bmp";
inline constexpr char BMP_POW[] = "A_pow_yoko_migi_60x25.bmp";
inline constexpr char BMP_GND[] = "A_gnd_yoko_migi_60x25.bmp";
inline constexpr char BMP_PASSED[] = "A_Passed_60x25.bmp";
inline constexpr char WIDTH_40[] = "40";
inline constexpr char WIDTH_20[] = "20";
inline constexpr char WIDTH_60[] = "60";

// Path classification words of the device judging.
inline constexpr char EK_i_IC[] = "i-IC";
inline constexpr char EK_io_IC[] = "io-IC";
inline constexpr char EK_o_IC[] = "o-IC";
inline constexpr char EK_LC_i_IC[] = "_LC_i-IC";
inline constexpr char EK_R_io_IC[] = "_R_io-IC";
inline constexpr char EK_R_o_IC[] = "_R_o-IC";
inline constexpr char EK_CN[] = "CN";
inline constexpr char EK_IC[] = "IC";
inline constexpr char EK_D[] = "D";
inline constexpr char EK_U[] = "U";
inline constexpr char EK_Q[] = "Q";
inline constexpr char SP_L[] = "_L_";
inline constexpr char SP_C[] = "_C_";
inline constexpr char SP_LC[] = "_LC_";
inline constexpr char SP_R[] = "_R_";
inline constexpr char SP_LR[] = "_LR_";
inline constexpr char SP_CR[] = "_CR_";
inline constexpr char SP_LCR[] = "_LCR_";
inline constexpr char DIR_io[] = "io-";
inline constexpr char DIR_i[] = "i-";
inline constexpr char DIR_o[] = "o-";
inline constexpr char DIR_unknown[] = "?-";

// Tagged-file vocabulary.
inline constexpr char TAG_COMMENT[] = "[#]";
inline constexpr char TAG_PLUS[] = "[+]";
inline constexpr char TAG_PARAM[] = "[$]";
inline constexpr char TAG_AMP[] = "[&]";
inline constexpr char TAG_AT[] = "[@]";
inline constexpr char TAG_GT[] = "[>]";
inline constexpr char TAG_TB[] = "[tb]";
inline constexpr char TAG_OS[] = "[os]";
inline constexpr char TAG_OR[] = "[or]";
inline constexpr char TAG_INCLUDE[] = "[include]";
inline constexpr char TAG_INDEX[] = "[index]";
inline constexpr char SYS_OS_COUNT[] = "[osCount]";
inline constexpr char SYS_OS_ASSIGN[] = "[osAssign]";
inline constexpr char SUB_JUDGE[] = "[sJudge]";
inline constexpr char SUB_ADD_TO[] = "[sAddTo]";
inline constexpr char SUB_RES[] = "[sRes]";
inline constexpr char SUB_FILTER[] = "[sFilter]";
inline constexpr char SUB_TARGET[] = "[sTarget]";
inline constexpr char SUB_PATH[] = "[sPath]";
inline constexpr char SUB_RESULT[] = "[sResult]";
inline constexpr char SUB_PROC[] = "[sProc]";
inline constexpr char MARK_NOT[] = "<ssNot>";
inline constexpr char MARK_CONTAIN[] = "<ssContain>";
inline constexpr char MARK_MOJITANNI[] = "<ssMojiTanni>";
inline constexpr char KeyA[] = "KeyA";
inline constexpr char KeyB[] = "KeyB";
inline constexpr char LIB_EXT[] = ".dremlib";

// Netlist file vocabulary: the section markers, and what a "#" in a net
// name is stored as.
inline constexpr char NL_PACKAGES[] = "$PACKAGES";
inline constexpr char NL_NETS[] = "$NETS";
inline constexpr char NL_END[] = "$END";
inline constexpr char NET_SHARP[] = "[SHARP]";
// A net whose key would be a part's or a pin's (a net "R9" beside the
// resistor R9) takes this word in brackets after its key: "B1.R9[NET]", or
// "B1.R9[NET2]" and on where that key is taken as well.
inline constexpr char NET_APART[] = "NET";
// A pin token without a "." whose key would be a part's (a token "R9" beside
// the resistor R9) takes this word the same way: "B1.R9[PIN]".
inline constexpr char PIN_APART[] = "PIN";

// The seven list files.
inline constexpr char FN_PRJPARAM[] = "_PrjParam.txt";
inline constexpr char FN_FILELIST[] = "_FileList.txt";
inline constexpr char FN_UNITLIST[] = "_UnitList.txt";
inline constexpr char FN_CONLIST[] = "_ConList.txt";
inline constexpr char FN_PATHLIST[] = "_PathList.txt";
inline constexpr char FN_RULELIST[] = "_RuleList.txt";
inline constexpr char FN_ALLRESULTLIST[] = "_AllResultList.txt";
// The seven list files of a stage, in the order a step loads and saves them.
inline constexpr const char* kListFileNames[] = {FN_PRJPARAM, FN_FILELIST, FN_UNITLIST,     FN_CONLIST,
                                                 FN_PATHLIST, FN_RULELIST, FN_ALLRESULTLIST};

// Literals of single steps.
inline constexpr char BACKUP_DIR[] = "backup\\";
inline constexpr char SEARCH_GND[] = "GND";
inline constexpr char SEARCH_POW[] = "Pow";
inline constexpr char SEARCH_ALL[] = "All";
inline constexpr char SEARCH_INOUT[] = "InOut";
inline constexpr char PAGE_PREFIX[] = "EachDevice_";
