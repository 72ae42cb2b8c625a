-- The configuration flash database of the pin assignment, built into the
-- programs' folder as ACycIIIConfig.db: parallel NOR flashes that configure a
-- Cyclone III in AP mode. Our own data, not a vendor file: a subset of the
-- pins of a 56-pin TSOP flash of the 28F family. Pins are looked up under the
-- family prefix (PC28F and the like), pins to add under the part's own model.
CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT);
CREATE TABLE lib_ic_pin (
  PIN TEXT, PMODEL TEXT, NAME TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, VOLT TEXT, SETUMEI TEXT);

INSERT INTO lib_u2c VALUES
  ('PC28F256P30BFE', 'P30_TSOP56'),
  ('PC28F256P30TFE', 'P30_TSOP56'),
  ('PC28F128P30BF65', 'P30_TSOP56'),
  ('JS28F256P30B95', 'P30_TSOP56');

INSERT INTO lib_ic_pin VALUES
  ('1',  'P30_TSOP56', 'A16',  'In',  'SIG', NULL, NULL, 'アドレス入力'),
  ('9',  'P30_TSOP56', 'nWE',  'In',  'SIG', NULL, NULL, 'ライトイネーブル'),
  ('10', 'P30_TSOP56', 'nWP',  'In',  'SIG', NULL, NULL, 'ライトプロテクト'),
  ('13', 'P30_TSOP56', 'VPP',  'In',  'POW', 'H', NULL, 'プログラム電源'),
  ('14', 'P30_TSOP56', 'nRST', 'In',  'SIG', NULL, NULL, 'リセット'),
  ('16', 'P30_TSOP56', 'nADV', 'In',  'SIG', NULL, NULL, 'アドレスラッチ'),
  ('17', 'P30_TSOP56', 'CLK',  'In',  'SIG', NULL, NULL, 'クロック'),
  ('25', 'P30_TSOP56', 'A1',   'In',  'SIG', NULL, NULL, 'アドレス入力'),
  ('26', 'P30_TSOP56', 'A2',   'In',  'SIG', NULL, NULL, 'アドレス入力'),
  ('29', 'P30_TSOP56', 'nCE',  'In',  'SIG', NULL, NULL, 'チップイネーブル'),
  ('30', 'P30_TSOP56', 'VSS',  'In',  'POW', 'L', NULL, 'グラウンド'),
  ('31', 'P30_TSOP56', 'DQ0',  'IO',  'SIG', NULL, NULL, 'データ入出力'),
  ('32', 'P30_TSOP56', 'DQ8',  'IO',  'SIG', NULL, NULL, 'データ入出力'),
  ('33', 'P30_TSOP56', 'DQ1',  'IO',  'SIG', NULL, NULL, 'データ入出力'),
  ('37', 'P30_TSOP56', 'VCC',  'In',  'POW', 'H', '3.3V', 'コア電源'),
  ('43', 'P30_TSOP56', 'VCCQ', 'In',  'POW', 'H', NULL, 'I/O電源'),
  ('44', 'P30_TSOP56', 'WAIT', 'Out', 'SIG', NULL, NULL, 'ウェイト'),
  ('54', 'P30_TSOP56', 'nOE',  'In',  'SIG', NULL, NULL, 'アウトプットイネーブル'),
  ('56', 'P30_TSOP56', 'VSS',  'In',  'POW', 'L', NULL, 'グラウンド');
