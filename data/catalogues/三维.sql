-- The 三维 catalogue: its categories and two library drawings of each (drawn by the library generator
-- after the kind that starts the file name).
INSERT INTO 一级关联 (ID, 名称) VALUES
  (1, '绿化'),
  (2, '设施');
INSERT INTO 二级关联 (名称, 关联号) VALUES
  ('三维树', 1),
  ('三维路灯', 1),
  ('三维汽车', 1),
  ('三维行人', 1),
  ('三维飞机', 1),
  ('三维船', 1),
  ('三维园林亭', 1),
  ('三维游乐设施', 2);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('三维树', '三维树甲', 'ELTREE_SW01A.DWG', 'ELTREE_SW01A.SLD'),
  ('三维树', '三维树乙', 'ELTREE_SW01B.DWG', 'ELTREE_SW01B.SLD'),
  ('三维路灯', '三维路灯甲', 'ELLAMP_SW02A.DWG', 'ELLAMP_SW02A.SLD'),
  ('三维路灯', '三维路灯乙', 'ELLAMP_SW02B.DWG', 'ELLAMP_SW02B.SLD'),
  ('三维汽车', '三维汽车甲', 'ELCAR_SW03A.DWG', 'ELCAR_SW03A.SLD'),
  ('三维汽车', '三维汽车乙', 'ELCAR_SW03B.DWG', 'ELCAR_SW03B.SLD'),
  ('三维行人', '三维行人甲', 'ELPERSON_SW04A.DWG', 'ELPERSON_SW04A.SLD'),
  ('三维行人', '三维行人乙', 'ELPERSON_SW04B.DWG', 'ELPERSON_SW04B.SLD'),
  ('三维飞机', '三维飞机甲', 'PLANE_SW05A.DWG', 'PLANE_SW05A.SLD'),
  ('三维飞机', '三维飞机乙', 'PLANE_SW05B.DWG', 'PLANE_SW05B.SLD'),
  ('三维船', '三维船甲', 'BOAT_SW06A.DWG', 'BOAT_SW06A.SLD'),
  ('三维船', '三维船乙', 'BOAT_SW06B.DWG', 'BOAT_SW06B.SLD'),
  ('三维园林亭', '三维园林亭甲', 'PAVILION_SW07A.DWG', 'PAVILION_SW07A.SLD'),
  ('三维园林亭', '三维园林亭乙', 'PAVILION_SW07B.DWG', 'PAVILION_SW07B.SLD'),
  ('三维游乐设施', '三维游乐设施甲', 'COURT_SW08A.DWG', 'COURT_SW08A.SLD'),
  ('三维游乐设施', '三维游乐设施乙', 'COURT_SW08B.DWG', 'COURT_SW08B.SLD');
