#include "ui/texts.h"

namespace korvi {

// 21 lines; trailing blanks belong to the text.
const std::string_view bnfDesc =
    "\n"
    "<uop>  ::= not \n"
    "\n"
    "<bop>  ::= and | or |  + | - | * | > | < | == \n"
    "\n"
    "<num> ::= [-]?[0..9][0..9]* \n"
    "\n"
    "<id>  ::= [a..z][a..z,0..9,_]* \n"
    "\n"
    "<exp> ::= \n"
    " | <id>                                   [variável] \n"
    " | <num>                                  [inteiro] \n"
    " | ( <exp> )                              [parênteses] \n"
    " | \\ <id> . <exp>                         [função de um parâmetro] \n"
    " | <exp> <exp>                            [aplicação de função a argumento]  \n"
    " | <uop> <exp>                            [operador unário] \n"
    " | <bop> <exp> <exp>                      [operador binário] \n"
    " | if <exp> then <exp> else <exp>         [condicional]\n"
    " | let <id> = <exp> in <exp>              [definição local]\n"
    " | letrec <id> = \\ <id> . <exp> in <exp>  [definição de função recursiva]\n"
    " ";

// Its first line repeats windowTitle character for character. The two are separate strings, so a
// change to one must also be made to the other.
const std::string_view aboutText =
    "Simulador Linguagem Funcional - Untyped Korvi\n"
    "\n"
    "Korvi é uma pequena linguagem funcional não tipada: o cálculo lambda com\n"
    "inteiros de tamanho arbitrário, operadores, condicionais, let e letrec.\n"
    "\n"
    "Escreva ou abra um programa, carregue-o com a estratégia sequencial ou\n"
    "paralela e percorra as reduções passo a passo, para a frente e para trás,\n"
    "vendo cada termo como texto e como árvore.";

}  // namespace korvi
