-- A user device database for the tests of the user-database step. The tables
-- carry columns beyond those the step reads (MAKER and NAME in lib_u2c, IO in
-- lib_pin_assign), so an unqualified column name would be ambiguous.
CREATE TABLE lib_u2c (UMODEL TEXT, CMODEL TEXT, U2CSETUMEI TEXT, MAKER TEXT, NAME TEXT);
CREATE TABLE lib_ic (IMODEL TEXT, MAKER TEXT, PINS TEXT, PACKAGE TEXT, ICSETUMEI TEXT, NOTE TEXT);
CREATE TABLE lib_pin_assign (PAMODEL TEXT, PAPIN TEXT, PANAME TEXT, IO TEXT);
CREATE TABLE lib_ic_pin (PMODEL TEXT, NAME TEXT, IO TEXT, SIG TEXT, LOGIC TEXT, PINSETUMEI TEXT);

-- A regulator, found by a part of its order number.
INSERT INTO lib_u2c VALUES ('TPS7A4701RGWR', 'TPS7A47', '低ノイズLDO', 'TI', 'reg');
INSERT INTO lib_ic VALUES ('TPS7A47', 'Texas Instruments', '20', 'VQFN-20', '低ノイズ LDO レギュレータ', 'x');
INSERT INTO lib_pin_assign VALUES ('TPS7A47', '1', 'OUT', 'x');
INSERT INTO lib_pin_assign VALUES ('TPS7A47', '15', 'IN', 'x');
INSERT INTO lib_pin_assign VALUES ('TPS7A47', '3', 'NR', 'x');  -- no lib_ic_pin row
INSERT INTO lib_ic_pin VALUES ('TPS7A47', 'OUT', 'Out', 'POW', NULL, '出力電圧');
INSERT INTO lib_ic_pin VALUES ('TPS7A47', 'IN', 'In', 'POW', 'H', '入力電圧');

-- Two order numbers that both contain AD8605: per column the later row wins,
-- and its NULLs keep what the earlier row gave.
INSERT INTO lib_u2c VALUES ('AD8605ARTZ', 'AD8605-A', NULL, NULL, NULL);
INSERT INTO lib_u2c VALUES ('AD8605WARTZ', 'AD8605-B', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('AD8605-A', 'Analog Devices', '5', 'SOT-23', 'オペアンプ', NULL);
INSERT INTO lib_ic VALUES ('AD8605-B', NULL, '5', 'SOT23-5', NULL, NULL);
INSERT INTO lib_pin_assign VALUES ('AD8605-A', '1', 'VOUT', NULL);
INSERT INTO lib_pin_assign VALUES ('AD8605-B', '1', 'OUTA', NULL);
INSERT INTO lib_ic_pin VALUES ('AD8605-A', 'VOUT', 'Out', 'ANALOG', NULL, '出力');
INSERT INTO lib_ic_pin VALUES ('AD8605-B', 'OUTA', NULL, NULL, 'L', NULL);

-- Models whose names hold characters that mean something to SQL or LIKE.
INSERT INTO lib_u2c VALUES ('XO''NEIL-7Y', 'ONEIL', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('ONEIL', 'Quote Co', NULL, NULL, NULL, NULL);
INSERT INTO lib_u2c VALUES ('RES-1%-0603', 'R1P', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('R1P', 'Percent Co', NULL, NULL, NULL, NULL);
INSERT INTO lib_u2c VALUES ('RES-1X-0603', 'R1X', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('R1X', 'Wildcard Co', NULL, NULL, NULL, NULL);
INSERT INTO lib_u2c VALUES ('CAP-10UF', 'C10', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('C10', 'Underscore Co', NULL, NULL, NULL, NULL);

-- A Japanese model name and a model that only a blank pattern would reach.
INSERT INTO lib_u2c VALUES ('抵抗10K', 'R10K', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('R10K', '日本抵抗', '2', '0603', 'チップ抵抗', NULL);
INSERT INTO lib_u2c VALUES ('NONAME-1', 'NONAME', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('NONAME', 'Nobody', NULL, NULL, NULL, NULL);

-- Texts that would break a list file, and one that is not UTF-8 (the CP932
-- bytes of あ).
INSERT INTO lib_u2c VALUES ('MULTILINE-9', 'ML9', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('ML9', 'A, B and C', '8', 'SO-8', '一行目' || char(13, 10) || '二行目' || char(10) || '三行目', NULL);
INSERT INTO lib_u2c VALUES ('RAWBYTES-1', 'RAW1', NULL, NULL, NULL);
INSERT INTO lib_ic VALUES ('RAW1', CAST(X'82A0' AS TEXT), NULL, NULL, '', NULL);
