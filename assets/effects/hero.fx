// The hero's blows and skills.

// Dust kicked back from his heel.
sheet brave_kemuri_re 20x1 128x72 x=44 y=-8
  pass ramp=#8c7f6c/.45,#b3a68f/.55,#d9cfb8/.62 blur=2 warp=5 grain=16 erode=0>.1@.4>.75
    soft count=9 at=0|.15 life=.95 x=0>-15|-90:snap y=-8>-4~16:out size=10>34|62:snap
    ray count=3 life=.5 x=-10>-70:out y=-18|0 size=50>70 tall=5>1

// The sword's sweep. Both swings show its upper right towards the monster.
sheet brave_effect01 5x4 376x336 zoom=1.45 x=17 feather=3
  steel blur=1
    arc life=.85 size=110>150 from=200>-40:out to=130>-90@.5>-110:out width=14>5
    arc at=.1 life=.8 size=80>110 from=170>-70:out to=90>-100:out width=9>3
    sparks count=9 at=.3~.5 life=.5 angle=130|-60 reach=84~96>108 turn=-72 size=44>8 tall=7>4
  steel blur=2 gain=1.6 warp=0>0@.4>5 erode=0>0@.5>.6 grain=20
    arc size=212>226 from=190>150@.4>10 to=80>-70@.25>-100:out width=44>66@.3>20
    star at=.05 life=.4 x=64 y=72 size=20>100@.3>0 turn=0>30

// It is drawn behind the hero and the front row, and must reach well beyond them.
sheet brave_crt_effect 4x2 320x320 zoom=1.43
  pass ramp=#b02a08,#f0701a,#ffc23a,#fff glow=#ff5a14/.8 halo=10 blur=2 warp=0>4 erode=0>0@.5>.5
    soft life=.6 size=90>130@.3>0
    ray count=14 life=.9 angle=0|360 turn=-4~4 reach=30>62~84:out size=80>80~150@.3>36 tall=20>14>5
    ring at=.1 life=.9 size=70>196:out width=16>5 alpha=.6
    star life=.55 size=190>240@.3>60 turn=20
    sparks at=.2~.35 life=.7 reach=40>85~100:out

// Lightning of Legend: bolts walk across the whole wave.
sheet skillA_effect 4x4 304x180 scaleY=3.4 zoom=.94 y=-50 feather=3
  pass
    pillar at=.03 life=.8 y=200 size=60>300@.2>200 tall=520 colour=#8f9bff alpha=.3>.6@.15>0
  storm blur=2 warp=7 erode=0>0@.7>.5
    wave count=2 at=.05|.85 life=.6 size=40>306:out width=30>5
    soft count=9 at=.02|.76 life=.26 x=-110|135 y=-50~90 size=70>120@.3>40 tall=40>60>10
  storm blur=3 gain=1.1
    bolt life=.55 y=380 angle=-90 size=380 width=12>32@.25>16>6 jag=30
    bolt count=9 at=.02|.76 life=.22 x=-110|135 y=380 angle=-90 size=430~290 width=17>7 jag=19
  storm blur=1.5 halo=6 gain=1.2
    bolt count=9 at=.1~.8 life=.2 flat=.5 angle=0|360 reach=20 size=120 width=6>4 jag=14
    sparks count=22 at=.1~.6 life=.4 x=-70~70 angle=20~160 reach=10>70~150:out
    twinkles count=12 at=.55~.75 life=.3 y=70 reach=30~130

// Fever catches: a column of gold flame from his feet.
sheet brave_fever_effect 8x2 116x400 zoom=.84 y=-214 feather=8
  pass
    pillar y=210 size=80>136 tall=450 colour=#ff8a14 alpha=0>.8@.2>.6@.6>0
  pass ramp=#b0380a,#e87412,#ffb62b,#ffec7a,#fff glow=#ff6a14/.8 halo=9 blur=2 warp=12 grain=26 streak=2.6 flow=1000 erode=.05>.14@.6>.7
    flame y=60>214@.3:out size=60>112@.25>84@.7>50 tall=150>460@.3:out
    flame count=14 at=0|.7 life=.35 x=-40~40 y=30>150~320:in size=44>20 tall=110>150 alpha=.6
    soft life=.8 y=6 size=60>130@.3>90 tall=44
  gold blur=1.5
    ring count=4 at=0|.6 life=.5 flat=.3 y=0>380:in size=116>60 width=12>2
    ray count=14 at=0~.6 life=.4 x=-52~52 y=20>300~420:in turn=90 size=40>90>20 tall=6

// A coin makes half a turn: its rim is a row of discs behind the face.
sheet monsterCoin_re 10x1 68x68 loop=1 feather=0
  pass
    disc count=9 colour=#35193f x=0>-4|5@.5>0 size=63>51>13>51>63 tall=63
    disc count=9 colour=#d9821c x=0>-4|5@.5>0 size=55>43>5>43>55 tall=55
    coin x=0>-4@.499>4@.501>0 size=55>43>3>43>55 tall=55
    star at=.8 life=.45 x=-14 y=15 size=0>30>0
