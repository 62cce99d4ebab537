// The summoner's dragon.

// It hovers, beating its wings, while it grows.
sheet summoner_effect01 8x2 216x212 loop=1 cell=summoner_effect01_moto x=10 y=-22 feather=2
  pink blur=.8 gain=1.2 halo=5
    sigil y=-58 flat=.24 size=170 turn=0>90
  pass glow=#ffb0e0 halo=8
    dragonWing x=10 y=14>22>14:wave turn=-26>8>-26:wave size=190 tall=200>130>200:wave
    dragonTail x=-20 y=-20>-12>-20:wave turn=-8>14>-8:wave size=170
    dragonBody y=0>8>0:wave size=130
    dragonWing x=-4 y=10>18>10:wave turn=-4>44>-4:wave size=200 tall=220>150>220:wave
    dragonHead x=18 y=42>47>42:wave turn=3>-5>3:wave size=156
  pink blur=1 halo=4
    star count=7 at=0|1 life=.5 x=-95~85 y=-50~20>0~90 size=0>20>0

// It dives on the wave, breathes fire over it and climbs away.
sheet summoner_effect02 5x4 232x248 scaleX=1.587 scaleY=1.587 y=-105 feather=8
  pink warp=14 grain=34 streak=1.8 flow=420 erode=.05>.14@.7>.7
    wave count=2 at=.08|.7 y=-15 flat=.38 size=60>350:out width=30>6 alpha=.6
    soft at=.06 life=.7 size=120>290@.3>240 tall=60>120@.3>90 alpha=.6
    flame count=11 at=.1~.35 life=.8 x=-30|36>-140|168@.4:out y=-20~20>30~90 size=44>64@.4>30 tall=70>130~210@.4>100 alpha=.8
    flame at=.02 life=.62 x=-22 y=202 angle=-80>-62>-76 reach=30>100@.12 turn=90 size=40>120@.15>110@.85>20 tall=70>230@.12
    soft count=22 at=0|.56 life=.14 x=-22>-10~110 y=200>0 size=36>70
  pass glow=#ffb0e0 halo=8 alpha=1>1@.7>0@.86
    dragonWing x=-84>-72@.1>-72@.6>-20 y=204>196@.1>196@.6>250 turn=-50>-10>-50>-10>-50>-10>-50:wave size=180
    dragonTail x=-116>-104@.1>-104@.6>-52 y=182>174@.1>174@.6>228 turn=-30>-10>-30>-10:wave size=150
    dragonBody x=-100>-88@.1>-88@.6>-36 y=194>186@.1>186@.6>240 turn=-24 size=130
    dragonWing x=-98>-86@.1>-86@.6>-34 y=204>196@.1>196@.6>250 turn=-20>30>-20>30>-20>30>-20:wave size=180
    dragonHead x=-66>-54@.1>-54@.6>-2 y=224>216@.1>216@.6>270 turn=-44>-36@.6>10@.75 size=156
  pink blur=1.5
    heart count=9 at=.35~.65 life=.38 x=-140|175 y=0~60>100~200 turn=-25~25 size=0>32@.3>0
    sparks count=18 at=.1~.5 life=.45 angle=10~170 reach=40>130~180:out
