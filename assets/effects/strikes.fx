// The party's attacks on one monster. The origin is the monster's centre, 70 above its feet.

// Warrior: an overhead cleave that splits the ground.
sheet warrior_effect 13x1 136x200 scaleX=1.5 scaleY=1.5 x=10 y=-60
  red blur=1.5 gain=1.2
    sparks at=.15~.35 life=.65 y=-50 angle=50~130 reach=10>110~200:out
  red warp=0>10 grain=20 streak=2.5 flow=200 erode=0>0@.4>.7
    wave at=.1 y=-54 size=30>160:out
    flame count=7 at=.15~.25 life=.8 x=-8|10>-60|72:out y=-40>-10~60:out turn=22|-30 size=22>32>14 tall=60>120~200@.35>70 alpha=.85
  red blur=2 gain=1.15 erode=0>0@.4>.8@.75
    arc life=.75 x=-120 y=60 size=320 from=66>50@.5>10 to=-5>-50@.2:out width=44>70@.25>16
    star at=.08 life=.3 x=14 y=-10 size=60>170@.3>0 turn=15

// Black mage: a fireball blooms into a pillar and burns out.
sheet mage_effect02 13x1 124x188 scaleX=1.5 scaleY=1.5 y=-50
  pass ramp=#3d2a3d/.6,#54404f/.75 blur=2 warp=8 flow=80 erode=0>.1@.6>.6
    soft count=6 at=.4~.5 life=.6 x=-40|50 y=30~80>110~150 size=30>90:out
  fire warp=13 grain=26 streak=1.8 flow=320 erode=0>.1@.5>.8
    soft life=.4 size=80>170@.5>120:out y=-10
    wave y=-62 size=40>160:out width=26>4 alpha=.7
    flame at=.08 life=.9 y=0>55@.4>90 size=90>120@.3>50 tall=130>250@.4>150
    flame count=9 at=.05~.45 life=.55 x=-50|62>-30|40 y=-40>40~110 size=40>56>14 tall=70>110>50 alpha=.8
  pass glow=#ff5a14/1.5 halo=4
    flame count=14 at=.15~.55 life=.45 x=-50~50>-84~84 y=0>90~170 size=9>3 colour=#ffd84a

// White mage: a sigil, a halo and falling feathers...
sheet wMage_effect5 13x1 116x160 scaleX=1.55 scaleY=1.55 y=-14
  holy blur=.8 gain=1.15 alpha=1>1@.75>0
    sigil y=-66 flat=.42 size=40>164@.25:out turn=0>120
    ring at=.15 life=.85 y=-60>104@.5:out flat=.3 size=140>80@.5:out width=9
    ray at=.1 life=.7 y=20 turn=90 size=60>220@.3>190 tall=10>34@.3>1
    ray at=.16 life=.64 y=48 size=20>150@.3>130 tall=10>28@.3>1
  pass
    feather count=7 at=.2~.4 life=.65 y=70>10:in flat=1.1 angle=0|360 reach=10>46~72:out turn=-90~90>90~-90 size=10>40@.2>36@.8>0

// ...and the light that is added over them.
sheet wMage_effect4 13x1 96x168 scaleX=1.55 scaleY=1.55 y=-44
  pass alpha=0>1@.2>1@.6>0
    pillar y=46 size=40>140@.3>110:out tall=250 colour=#ffc850/.8
    pillar count=7 x=-48|64 y=20~50 size=8~20 tall=120~170>190~230 colour=#fff4cf alpha=.2~.9>.9~.2>.2~.9
    soft y=-66 size=140 tall=40 colour=#fff4cf
  holy blur=0 gain=1.3
    star count=14 at=0~.6 life=.4 x=-56~56 y=-60~20>40~150 size=0>28@.3>0

// Battle master: the shock of a punch, up and to the right.
sheet monk_effect02_re 5x2 200x184 zoom=.89 frames=9 y=-6
  amber blur=1.5 warp=0>5 erode=0>0@.5>.55
    ray count=12 angle=0|360 x=10>24 y=10>24 reach=30>60~70:out size=70>70~120@.3>30 tall=18>6
    ray count=6 life=.8 x=-30~20 y=-30~20 angle=42 reach=-70>-10:out size=110>30 tall=7
    soft life=.6 size=100>150@.4>60 x=0>24 y=0>24
  pass glow=#fff3c4/1.4 halo=8 alpha=1>1@.55>0@.9
    fist angle=42 reach=-10>36:snap size=96>140:snap

// Dark knight: darkness gathers on his blade...
sheet dark_effect02 12x1 128x128 cell=dark_effect02_moto
  violet warp=3 grain=14 flow=60
    soft size=10>84@.7>110@.85>0
    arc count=3 life=.85 angle=0|360 turn=0>-400 size=120>50 from=110 to=0 width=10>20
    ray count=12 at=0|.6 life=.3 angle=0~360 reach=54>14:in size=14>30>10 tall=6
    star at=.72 life=.28 size=60>130>20
  pass
    disc colour=#160826 size=0>36@.7>0@.88

// ...and swallows the monster. The same vortex is the gate of the last ending.
sheet dark_effect01 7x2 160x160 zoom=.96 loop=1 cell=dark_effect01_moto
  pass ramp=#5a1fb0/.5,#2a0f4d/.7,#1d0a38/.78,#12061f/.85 glow=#7a2bff/.4 halo=9 blur=2 warp=7 grain=16 flow=50
    soft size=150
    flame count=9 angle=0|360>-40|320 reach=48 turn=-50 size=34 tall=62
  violet blur=.5 warp=1.5 grain=14 flow=40 halo=6 gain=.95
    arc count=6 angle=0|360>-120|240 reach=27 size=92 from=50 to=175 width=8
    ring size=42>48>42:wave width=5
    bolt count=4 at=0|1 life=.2 angle=0~360 reach=24 size=52 width=3 jag=7
    star count=8 at=0|1 life=.6 angle=0~360>-120~240 reach=76>24:in size=0>18>6
  pass
    disc size=36>42>36:wave colour=#0b0314

// Dragon knight: the burst of his leap, and larger, of his landing.
sheet dragon_effect02 16x1 156x152 scaleX=1.4 scaleY=1.4 zoom=.88 y=10
  azure blur=2 warp=2>8 grain=20 streak=2 flow=160 erode=0>0@.45>.65
    wave count=2 at=0|.7 life=.65 y=-74 flat=.36 size=40>224:out width=24>5
    flame count=7 life=.95 y=-68 angle=22|181 turn=-90 reach=40>70~100:out size=22>30>14 tall=90>130~150@.3>50
    ray life=.5 y=10 turn=90 size=230 tall=50>26@.3>2
    star life=.3 y=-60 size=170>230>60 tall=100>130>30
  azure blur=1 gain=1.25
    arc count=3 at=.1|.55 life=.6 flat=.3 y=-50>30|110:out size=100>170|90 from=0>400 to=220>620 width=34>10
    sparks count=14 at=.05~.3 y=-60 angle=30~150 reach=10>90~160:out
