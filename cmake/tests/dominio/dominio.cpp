// Defines a single function that takes nothing and returns zero.
int dominio() { return 0; }
