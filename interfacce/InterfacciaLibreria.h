#pragma once

// Root of every library interface: what the class registry creates and owns
// until it hands the object over as the interface the caller asked for.
class InterfacciaLibreria
{
public:
    virtual ~InterfacciaLibreria() = default;

protected:
    InterfacciaLibreria() = default;
    InterfacciaLibreria(const InterfacciaLibreria &) = default;
    InterfacciaLibreria &operator=(const InterfacciaLibreria &) = default;
};
