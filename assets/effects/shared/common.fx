// Each fighter's colours, from the outer edge to the core.
define steel    pass ramp=#2f6df0,#4ab4ff,#a5e6ff,#fff glow=#3d8bff/1.2 halo=10 blur=3
define gold     pass ramp=#f0701a,#ffb62b,#ffec7a,#fff glow=#ff9a1f/1.2 halo=10 blur=3
define red      pass ramp=#a3123a,#f0343c,#ff9d7a,#fff glow=#ff2a2a/1 halo=10 blur=3
define fire     pass ramp=#a82424,#f2571c,#ff9a24,#ffd84a,#fffbe0 glow=#ff5a14/1 halo=12 blur=2
define holy     pass ramp=#f0b53c,#ffe28a,#fff8d8,#fff glow=#ffd45c/1.2 halo=10 blur=2
define amber    pass ramp=#c4560e,#ff9d14,#ffd65c,#fff glow=#ff9514/1 halo=10 blur=3
define bronze   pass ramp=#8a3f1a,#dd7a24,#ffc45c,#fff8e0 glow=#d98324/.6 halo=6 blur=3
define violet   pass ramp=#3a1466,#7a2fd6,#c07bff,#f6e4ff glow=#8a2bff/1.2 halo=10 blur=2
define azure    pass ramp=#1a44c2,#1f93ff,#8fe0ff,#fff glow=#1f7bff/1.2 halo=10 blur=3
define shadow   pass ramp=#2b2350,#6f6a9e,#cfcdf0,#fff glow=#2b2350/.6 halo=6 blur=2
define teal     pass ramp=#0d6470,#17b8a6,#85f5d8,#fff glow=#12d1b8/1.2 halo=10 blur=2
define lime     pass ramp=#2c8a3c,#8fdc2e,#e2ff85,#fff glow=#8cf02b/1 halo=10 blur=2
define pink     pass ramp=#b0208c,#ff54a8,#ffb0d9,#fff glow=#ff47b0/1.1 halo=11 blur=3
define cyan     pass ramp=#0a7fd1,#14dcf5,#b0fbff,#fff glow=#14d8ff/1.2 halo=10 blur=2
define platinum pass ramp=#6672c4,#b4c2f5,#e9efff,#fff glow=#a8b8ff/.9 halo=7 blur=3
define storm    pass ramp=#5a3df0,#58b4ff,#fff7a8,#fff glow=#6a7bff/1.3 halo=16 blur=4

// Debris that most effects share.
define flash    soft life=.35 size=60>150@.4>0:out
define spikes   ray count=10 life=.4 angle=0|360 turn=-6~6 reach=10>40~70:out size=40>90~130@.3>20 tall=22>14>0.1
define sparks   ray count=12 at=0~.15 life=.6~.85 angle=0~360 reach=10>60~100:out size=36>4 tall=8>3
define twinkles star count=8 at=.15~.55 life=.45 upright=1 angle=0~360 reach=20~60>30~80 size=0>16~28@.3>0
define wave     ring life=.6 flat=.42 size=20>170:out width=20>0
