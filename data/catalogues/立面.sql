-- The 立面 catalogue: its categories and two library drawings of each (drawn by the library generator
-- after the kind that starts the file name), and the street lamps and trees of the road cross-section,
-- drawn small enough for the section's block scale of 25.
INSERT INTO 一级关联 (ID, 名称) VALUES
  (1, '绿化'),
  (2, '竖向详图');
INSERT INTO 二级关联 (名称, 关联号) VALUES
  ('立面树', 1),
  ('立面灯', 1),
  ('立面车', 1),
  ('立面人', 1),
  ('立面盆景', 1),
  ('立面石堆', 1),
  ('道路详图', 2);
INSERT INTO DwgSld (类型, 名称, Dwg文件, Sld文件) VALUES
  ('立面树', '立面树甲', 'ELTREE_LM01A.DWG', 'ELTREE_LM01A.SLD'),
  ('立面树', '立面树乙', 'ELTREE_LM01B.DWG', 'ELTREE_LM01B.SLD'),
  ('立面灯', '立面灯甲', 'ELLAMP_LM02A.DWG', 'ELLAMP_LM02A.SLD'),
  ('立面灯', '立面灯乙', 'ELLAMP_LM02B.DWG', 'ELLAMP_LM02B.SLD'),
  ('立面车', '立面车甲', 'ELCAR_LM03A.DWG', 'ELCAR_LM03A.SLD'),
  ('立面车', '立面车乙', 'ELCAR_LM03B.DWG', 'ELCAR_LM03B.SLD'),
  ('立面人', '立面人甲', 'ELPERSON_LM04A.DWG', 'ELPERSON_LM04A.SLD'),
  ('立面人', '立面人乙', 'ELPERSON_LM04B.DWG', 'ELPERSON_LM04B.SLD'),
  ('立面盆景', '立面盆景甲', 'ELTREE_LM05A.DWG', 'ELTREE_LM05A.SLD'),
  ('立面盆景', '立面盆景乙', 'ELTREE_LM05B.DWG', 'ELTREE_LM05B.SLD'),
  ('立面石堆', '立面石堆甲', 'ROCK_LM06A.DWG', 'ROCK_LM06A.SLD'),
  ('立面石堆', '立面石堆乙', 'ROCK_LM06B.DWG', 'ROCK_LM06B.SLD'),
  ('道路详图', '道路详图甲', 'DETAIL_LM07A.DWG', 'DETAIL_LM07A.SLD'),
  ('道路详图', '道路详图乙', 'DETAIL_LM07B.DWG', 'DETAIL_LM07B.SLD'),
  ('立面灯', '立面灯01', '立面灯01.DWG', '立面灯01.SLD'),
  ('立面灯', '立面灯02', '立面灯02.DWG', '立面灯02.SLD'),
  ('立面树', '立面树01', '立面树01.DWG', '立面树01.SLD'),
  ('立面树', '立面树07', '立面树07.DWG', '立面树07.SLD');
