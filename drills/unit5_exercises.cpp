#include "drills/unit5_exercises.h"

// clang-format off
const std::array<Unit5Exercise, 7> unit5Exercises{{
    {{5280, 0, 735, 495},    u"&3",     {"Command5",  u"5/3.",   0, 11,
        u"Unidad 5, ejercicio 3: Pronombres personales átonos, complemento directo, 3ra persona (lo/la, los/las)"}},
    {{6000, 0, 735, 495},    u"4/&a",   {"Command6",  u"5/4/a.", 12, 18,
        u"Unidad 5, ejercicio 4/a: Pronombres personales átonos, complemento directo y complemento indirecto, 3ra persona (lo/la, los/las; le/les)"}},
    {{6720, 0, 735, 495},    u"&4/b",   {"Command7",  u"5/4/b.", 19, 27,
        u"Unidad 5, ejercicio 4/b: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"}},
    {{7440, 0, 735, 495},    u"4/&c",   {"Command8",  u"5/4/c.", 28, 41,
        u"Unidad 5, ejercicio 4/c: Pronombres personales átonos, complemento directo y complemento indirecto (me/nos, te/os; lo/la, los/las; le/les)"}},
    {{8160, 0, 735, 495},    u"&7/a",   {"Command9",  u"5/7/a.", 42, 52,
        u"Unidad 5, ejercicio 7/a: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"}},
    {{8880, 0, 735, 495},    u"7/&b",   {"Command10", u"5/7/b.", 53, 59,
        u"Unidad 5, ejercicio 7/b: Pronombres personales átonos, concurrencia de dos pronombres (me lo, te las; se la, etc.)"}},
    {{8520, 480, 1095, 495}, u"3&+4+7", {"Command11", u"3+4+7.", 0, 59,
        u"Unidad 5, ejercicios 3, 4 y 7: Pronombres personales átonos, combinación de dos pronombres"}},
}};
// clang-format on
