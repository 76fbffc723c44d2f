#pragma once

#include "suite/demo_random.h"

#include <string>
#include <vector>

namespace orvex::suite::demo::names {

struct City {
    const char* name;
    const char* uf;
};

struct CompanyProfile {
    int code;
    const char* legalName;
    const char* tradeName;
    const char* cnpjBase;  // first 12 digits
    City city;
    double share;                  // of the group's sales
    std::vector<double> families;  // weight of families 1..8 in its sales
    unsigned color;                // logo colour, 0xRRGGBB
};

// The group: three trading companies and the holding.
const std::vector<CompanyProfile>& companies();

struct GroupProfile {
    int code;
    const char* name;
    std::vector<std::string> stems;
    std::vector<std::string> sizes;
    std::vector<std::string> variants;
};

struct FamilyProfile {
    int code;
    const char* name;
    double salesShare;
    double minWeight, maxWeight;  // kg of one piece (a box, a bar, a sheet, ...)
    double costKg;                // purchase cost per kg at the start of 2025
    double markup;
    const char* units[3];  // purchase units with their weights of choice
    double unitWeights[3];
    double ipiRate;
    double stRate;
    std::vector<GroupProfile> groups;
};

const std::vector<FamilyProfile>& families();

const std::vector<City>& cities();

std::string clientName(Random& random, int code);
std::string supplierName(Random& random, int family);
// Service suppliers by kind ("ENERGIA", "TRANSPORTE", ...), one name each.
struct ServiceSupplier {
    const char* kind;
    const char* name;
};
const std::vector<ServiceSupplier>& serviceSuppliers();

// A CNPJ ("12.345.678/0001-95") or CPF ("123.456.789-09") with valid check digits.
std::string cnpj(const std::string& base12);
std::string randomCnpj(Random& random);
std::string randomCpf(Random& random);

}  // namespace orvex::suite::demo::names
