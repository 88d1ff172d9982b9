under
2        order: v'' + (R/L) v' + v/(LC) = E/(LC), L = 1 H, C = 100 uF, E = 50 V
10000    C[1] = 1/(LC)
40       C[2] = R/L, with R = 40 ohms
1        highest coefficient
0        v(0): the capacitor is empty
0        v'(0): no current flows
1        a constant driving function
500000   E/(LC)
10       iterations for each point
0        starting time
0.002    step size, in seconds
100      points
