// The party's attacks that hit several times.

define soot pass ramp=#5a4a4c/.7,#8c7a70/.85,#b8a592/.9 blur=1 warp=5 grain=16 erode=0>0@.6>.6
define shot bronze blur=1.5 warp=2>6 grain=16 erode=0>0@.5>.85

// Dwarf: both mouths of his cannon flash...
sheet dwarf_effect2 8x1 176x128 scaleX=.9 scaleY=.9 cell=dwarf_effect2_moto x=-50 y=-20
  soot
    soft count=6 at=.15|.5 life=.9 angle=5~45 reach=10|70>30|100:out size=30>62:out
  shot
    flame count=2 at=.07|.6 life=.55 y=-2|30 angle=24 reach=32>58:out turn=-90 size=44>54@.3>20 tall=76>120@.3>80
    ray count=4 at=.07 life=.5 angle=-30|116 reach=26>44 size=56>40 tall=14>4
    ring at=.25 life=.75 tilt=-66 flat=.4 x=24>74:out y=16>36:out size=50>80 width=14>4

// ...and the shell bursts, large enough to show from the back row.
sheet dwarf_effect3 10x1 272x260 zoom=1.48 scaleX=.9 scaleY=.9 cell=dwarf_effect3_moto
  soot
    soft count=8 at=.2 angle=0|360 reach=24>50:out size=50>70
  shot
    ray count=9 life=.8 angle=0|360 reach=26>50~62:out size=70>70~100@.4>36 tall=26>8
    soft count=6 angle=0|360 reach=8>30:out size=60>84:out
  pass
    rock count=6 angle=10|200 reach=10>60~74:out turn=0~300 size=14~20

// Ninja: the puff that he vanishes in.
define puffs disc count=14 life=.8|1.2 angle=0|1080 flat=1.4 reach=6>10|50@.3>20|66:out y=0>18 upright=1
sheet ninja_effect01 10x1 124x144 zoom=.93 scaleX=1.45 scaleY=1.45 y=-12
  shadow
    spikes life=.3 reach=30>75:out size=50>60>20
  pass
    puffs colour=#4a4066 size=36>86|62@.3>2
    puffs colour=#8d86b3 size=30>80|56@.3>-4
    puffs y=4>24 x=-4 colour=#cfcbe6 size=22>62|40@.3>-18
    puffs count=7 y=12>32 x=-10 colour=#fff size=10>36|24@.3>-18

// A throwing star, and the cross that it cuts.
sheet ninja_effect07 6x1 288x260 zoom=1.4 scaleX=.9 scaleY=.9
  red blur=2.5 erode=0>0@.5>.6 warp=0>4
    ray at=.15 life=.85 turn=42 size=170>230:snap tall=34>6
    ray at=.3 life=.7 turn=-48 size=150>220:snap tall=34>6
    ring at=.3 life=.7 size=60>150:out width=10>1
    sparks at=.3 life=.7 reach=20>60~80
  holy blur=1.5
    star at=.2 life=.45 size=60>100>40
  pass
    shuriken life=.62 x=-70>0@.4 y=-30>0@.4 turn=0>-250 size=54

// Time mage: a comet with a clock for a heart, falling head first...
sheet time_effect04 5x3 84x200 zoom=.86 loop=1 y=-70
  teal warp=9 grain=18 streak=2.5 flow=420 erode=.08
    flame y=72 size=84 tall=216
    flame count=6 at=0|1 life=.6 x=-22~22 y=20>150 size=36>10 tall=70
  pass glow=#b8fff0 halo=6
    disc size=66 colour=#fff
    disc size=60 colour=#0d6470
    dial size=56 colour=#c9fff0
    ray angle=0>-720 reach=10 size=30 tall=7
    ray angle=90>-270 reach=7 size=22 tall=8
    cog count=3 at=0|1 life=.7 x=-28|56 y=40>160 turn=0>200 size=20>6 colour=#ffe28a

// ...and its landing. The game shows frames 11 and 12 first, and the comet strikes as frame 3 begins.
sheet time_effect05 13x1 132x148 scaleX=1.55 scaleY=1.55 y=-72
  teal blur=.8 gain=1.2
    dial life=.3 flat=.42 size=190>110 turn=0>60
  teal warp=9 flow=140 erode=0>0@.45>.85@.86
    soft at=.23 life=.62 y=30>80 size=130>180@.3>150:out
    wave at=.23 size=90>196:out
    ray count=7 at=.23 life=.35 angle=20|183 reach=50>90 size=110>60 tall=26>4
  teal blur=.8 gain=1.2 alpha=1>1@.65>0@.88
    dial at=.35 life=.5 y=76 size=110>170:out
    ray at=.35 life=.5 y=76 angle=90>-270 reach=28 size=70 tall=12
    cog count=6 at=.25 life=.6 y=30 angle=20|190 reach=20>80~120:out turn=0>200 size=30>16

// Fairy king: a whirl of leaves, with flowers at its foot.
sheet yosei_effect01 7x2 168x264 zoom=1.27 cell=yosei_effect01_01_moto y=-110
  pass
    pillar at=.05 life=.8 y=84 size=60>120@.3 tall=190 colour=#c4ff5c alpha=.4>.9@.25>0
  lime blur=1 gain=1.25
    wave at=.05 size=30>116:out width=16>0
    ray at=.05 life=.45 y=84 turn=90 size=120>200@.3 tall=30>2
    arc count=7 at=.05|.36 life=.56 flat=.35 y=0>20|170:out size=40>60|130 from=0~360>500~860 to=240~600>740~1100 width=30>34@.6>4
    twinkles at=.3~.5 y=100 flat=1.4 reach=20~50
  pass
    leaf count=10 at=.05~.3 life=.62 flat=.3 upright=1 angle=0|360>400|760 reach=20>50 y=0>70~160:out turn=0~360>400~700 size=24>26@.8>0
    leaf count=4 at=.5 x=-46|76 y=-8~4 turn=160|-20 size=0>28@.25>28@.4>0@.52
    flower count=3 at=.25|.5 life=.6 x=-34|68 y=-6~12 turn=0>80 size=0>36@.25>30@.8>0

// Ultimate knight: a holy burst...
sheet kakusei_effect01 4x2 136x136 scaleX=1.33 scaleY=1.33 cell=kakusei_effect01_moto rowStep=2
  gold erode=0>0@.5>.6 warp=0>5
    flash life=.5 size=80>120@.3>0
    spikes count=8 life=.7 reach=24>50~66:out size=50>70@.3>16
    ring at=.1 life=.9 size=60>160:out width=16>1
  holy blur=1
    star life=.5 size=150>180@.3>30
    twinkles at=.3~.55 reach=30~60>50~72

// ...and the cut that causes it.
sheet kakusei_effect03 7x1 176x56 scaleX=1.78 scaleY=1.55 cell=kakusei_effect03_moto
  gold erode=0>0@.5>.6 grain=14 streak=.3
    ray x=-50>0@.3>20 size=190>300@.3>270 tall=20>44@.25>4
  holy blur=1
    ray count=5 at=.1~.3 life=.7 x=-80~0>20~110:out y=-26|38 size=100>30 tall=5
