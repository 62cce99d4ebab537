// The summoner's dragon.

// It hovers, beating its wings, while it grows.
sheet summoner_effect01 8x2 196x192 zoom=.9 loop=1 cell=summoner_effect01_moto x=10 y=-22 feather=2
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
define blaze pink blur=1 warp=12 grain=26 streak=2 flow=700 erode=0>.06@.65>.7
sheet summoner_effect02 5x4 216x220 scaleX=1.587 scaleY=1.587 zoom=.92 y=-112 feather=8
  pink blur=1 gain=1.2 alpha=1>1@.7>0
    sigil y=-10 flat=.4 size=120>330@.2:out turn=0>90
  blaze alpha=.92
    flame count=6 at=.12|.3 life=.8 x=-60|190 y=50~80>110~160 size=30>62@.3>30 tall=60>150~210@.35>110
  pass glow=#ffb0e0 halo=8 alpha=1>1@.7>0@.86
    dragonWing x=-86 y=160>160@.65>200:in turn=-50>-10>-50>-10>-50>-10>-50:wave size=180
    dragonTail x=-112 y=134>134@.65>174:in turn=-30>-10>-30>-10:wave size=140
    dragonBody x=-92 y=148>148@.65>188:in turn=-18 size=130
    dragonWing x=-92 y=158>158@.65>198:in turn=-30>20>-30>20>-30>20>-30:wave size=170
    dragonHead x=-62 y=182>182@.65>222:in turn=-10>-44@.1>-14@.6>10@.75 size=156
  blaze warp=7 streak=.8 flow=-700 erode=.04
    flame at=.04 life=.6 x=-26 y=166 angle=-70>-30 reach=26>92@.15 turn=90 size=30>84@.15>84@.85>10 tall=60>200@.15
  blaze alpha=.92
    flame count=7 at=.1|.34 life=.8 x=-132|190 y=-10~10>30~70 size=30>58@.3>26 tall=50>110~160@.35>80
  pink blur=1.5 gain=1.2
    heart count=9 at=.4~.68 life=.34 x=-140|175 y=20~80>110~200 turn=-25~25 size=0>32@.3>0
    sparks count=14 at=.1~.5 life=.45 x=30 angle=10~120 reach=70>130~170:out
