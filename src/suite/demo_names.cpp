/*
 * Supplies the fixed tables behind the demo data and the generators of names and tax numbers. Each
 * table is built on the first call of its accessor and handed out by const reference, so callers
 * share one copy. The product lists are typed as text with bars between the parts and split while
 * the table is built. The generators keep no state of their own: their variation comes from the
 * Random passed in, so an extra draw anywhere shifts the names and numbers that follow. The
 * formatted tax numbers all take their last two digits from one shared check digit routine.
 */
#include "suite/demo_names.h"

#include <iterator>

namespace orvex::suite::demo::names {

namespace {

// Cuts at each '|' and keeps the pieces in order, inner spaces included: "UN|CX 10" gives "UN" and
// "CX 10". There is no escape, so a piece cannot contain a bar. An empty text gives one empty
// piece, not an empty list, and a null pointer is not allowed, as the loop reads the first
// character at once. Comparing single bytes is enough for accented text in UTF-8, where no byte of
// a multi-byte character equals an ASCII one.
std::vector<std::string> split(const char* text) {
    std::vector<std::string> parts;
    std::string current;
    for (const char* p = text; *p; ++p) {
        if (*p == '|') {
            parts.push_back(current);
            // Without the reset the next piece would start with the text of this one.
            current.clear();
        } else {
            current += *p;
        }
    }
    // The last piece has no bar after it, so the loop leaves it in current. For the same reason a
    // text that ends in a bar yields an empty last piece.
    parts.push_back(current);
    return parts;
}

// Builds one product group from three bar-separated texts. Group 101 gets one stem, ten sizes and
// five variants, which allows 50 combinations. A long text may be broken into adjacent literals,
// which the compiler joins before split() sees them, so only a bar separates parts, not the break.
// name stays a bare pointer and must outlive the profile, as the literals passed below do.
GroupProfile group(int code, const char* name, const char* stems, const char* sizes,
                   const char* variants) {
    // Filled by position, so the order must match the fields of GroupProfile. The three lists have
    // the same type, and swapping two of them would still compile.
    return {code, name, split(stems), split(sizes), split(variants)};
}

// clientName() gives each entry the same chance. The length is taken with std::size, so entries
// can be added without touching the code, but the draw is reduced modulo that length, so a longer
// or shorter list gives other names for the same seed.
const char* const kClientKinds[] = {
    "CONSTRUTORA",
    "METALÚRGICA",
    "SERRALHERIA",
    "COMERCIAL",
    "INDÚSTRIA MECÂNICA",
    "FERRAGENS",
    "MATERIAIS DE CONSTRUÇÃO",
    "ENGENHARIA",
    "CALDEIRARIA",
    "USINAGEM",
    "MONTAGENS INDUSTRIAIS",
    "INSTALAÇÕES ELÉTRICAS",
    "HIDRÁULICA",
    "AGROPECUÁRIA",
    "ESTRUTURAS METÁLICAS",
    "IMPLEMENTOS AGRÍCOLAS",
    "CARROCERIAS",
    "MANUTENÇÃO INDUSTRIAL",
    "DEPÓSITO",
    "SUPERMERCADO DA CONSTRUÇÃO",
};

// Shared by clientName() and supplierName(), so a client and a supplier may carry the same core.
// The 48 cores, the 20 kinds above and the five distinct suffixes below allow 4800 different
// company names for clients.
const char* const kClientCores[] = {
    "SANTA CLARA",   "SÃO JORGE",  "BANDEIRANTES", "PAULISTA",      "TIETÊ",
    "IPIRANGA",      "NOVA ERA",   "HORIZONTE",    "PROGRESSO",     "ALIANÇA",
    "PRIMAVERA",     "BOA VISTA",  "TRÊS IRMÃOS",  "ESTRELA",       "CRUZEIRO",
    "VITÓRIA",       "CENTRAL",    "MANTIQUEIRA",  "JEQUITIBÁ",     "ARAUCÁRIA",
    "ITAPEVA",       "PIRACICABA", "JUNDIAÍ",      "ATIBAIA",       "BRAGANÇA",
    "MOGIANA",       "INDAIÁ",     "CAPIVARI",     "LIMEIRENSE",    "AMERICANA",
    "SÃO FRANCISCO", "SANTA RITA", "PIONEIRA",     "UNIÃO",         "CONFIANÇA",
    "SOL NASCENTE",  "VALE VERDE", "BOM JESUS",    "SANTO ANTÔNIO", "NOSSA SENHORA APARECIDA",
    "RIO PARDO",     "MOGI-GUAÇU", "SERRANA",      "PLANALTO",      "CAMPOS GERAIS",
    "ALTO PADRÃO",   "GUARANI",    "TUPI",
};

// Repeated entries act as weights, since each position is equally likely: plain LTDA comes up in
// three of seven draws, each of the other four forms in one of seven. Dropping the repeats would
// change that mix.
const char* const kSuffixes[] = {"LTDA", "LTDA",      "LTDA",      "EIRELI",
                                 "S.A.", "LTDA - ME", "LTDA - EPP"};

// With two surnames behind each, these 24 entries allow 24 * 21 * 21 = 10584 full names.
const char* const kFirstNames[] = {
    "JOSÉ",   "JOÃO", "ANTÔNIO",   "FRANCISCO", "CARLOS",  "PAULO",   "PEDRO",  "LUCAS",
    "MARCOS", "LUIZ", "GABRIEL",   "RAFAEL",    "DANIEL",  "MARCELO", "BRUNO",  "EDUARDO",
    "MARIA",  "ANA",  "FRANCISCA", "ANTÔNIA",   "ADRIANA", "JULIANA", "MÁRCIA", "FERNANDA",
};

// Particles such as DA and DOS are part of the entry, so clientName() only has to put a space
// between the parts. It draws twice from this list, independently, so both surnames can be the
// same.
const char* const kSurnames[] = {
    "DA SILVA", "DOS SANTOS", "OLIVEIRA", "SOUZA",   "RODRIGUES", "FERREIRA", "ALVES",
    "PEREIRA",  "LIMA",       "GOMES",    "RIBEIRO", "CARVALHO",  "ALMEIDA",  "LOPES",
    "SOARES",   "FERNANDES",  "VIEIRA",   "BARBOSA", "ROCHA",     "DIAS",     "MOREIRA",
};

// Indexed directly by family code, 1 to 8 as in families(). Row 0 only fills the gap and holds
// null pointers, so no name can be built from it. The other rows must fill all four places,
// because supplierName() draws among four and a shorter row would end in null pointers. A family
// with code 9 would need a tenth row here.
const char* const kSupplierKinds[9][4] = {
    {},
    {"USINA SIDERÚRGICA", "LAMINAÇÃO", "AÇOS PLANOS", "DISTRIBUIDORA DE AÇOS"},
    {"SIDERÚRGICA", "TREFILAÇÃO", "AÇOS LONGOS", "LAMINADOS"},
    {"TUBOS E PERFIS", "INDÚSTRIA DE TUBOS", "TUBOS DE AÇO", "METALURGIA"},
    {"PERFILADOS", "ESTRUTURAS", "TELAS E ARAMES", "PERFIS METÁLICOS"},
    {"INDÚSTRIA DE PARAFUSOS", "FIXADORES", "FORJADOS", "PORCAS E ARRUELAS"},
    {"FERRAMENTAS", "ABRASIVOS", "EQUIPAMENTOS INDUSTRIAIS", "SOLDAS E ELETRODOS"},
    {"FIOS E CABOS", "MATERIAL ELÉTRICO", "ILUMINAÇÃO", "COMPONENTES ELÉTRICOS"},
    {"TUBOS E CONEXÕES", "METAIS SANITÁRIOS", "INDÚSTRIA PLÁSTICA", "VÁLVULAS E REGISTROS"},
};

// Computes a modulo 11 check digit: each digit is multiplied by the weight at the same position,
// and the remainder of the sum is taken from 11. For 123456780001 with the first CNPJ weights the
// sum is 222, the remainder 2 and the result 9. Neither argument is checked: weights needs at
// least as many entries as there are digits, and digits may hold only '0' to '9'.
int checkDigit(const std::string& digits, const std::vector<int>& weights) {
    int sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * weights[i];
    const int rest = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
    // The CPF base 123456789 is such a case: its sum is 210, the remainder 1.
    return rest < 2 ? 0 : 11 - rest;
}

// Takes one draw per digit, so the random stream moves on by count. The number stays text to keep
// its leading zeros. A count of zero or less gives an empty string.
std::string randomDigits(Random& random, int count) {
    std::string digits;
    // between() includes both ends, so all ten digits can occur.
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random.between(0, 9));
    return digits;
}

}  // namespace

// Sales shares add up to 1, with 0 for the holding. The eight family weights of each trading
// company add up to 1 as well, and the first of them belongs to family 1, so index plus one is the
// family code. The holding's weights are all zero: a WeightedPicker built from them reports
// empty(), and without that test its pick() would return the last index, 7.
const std::vector<CompanyProfile>& companies() {
    // The static is initialised once, even if several threads make the first call together. The
    // rows share the first eight digits of cnpjBase and differ in the last four, 0001 to 0004, as
    // establishments under one root do. Check digits are not stored, since cnpj() derives them
    // from these twelve.
    static const std::vector<CompanyProfile> list = {
        {1,
         "COMERCIAL SERRA AZUL DE AÇOS LTDA",
         "SERRA AZUL AÇOS",
         "457810230001",
         {"CAMPINAS", "SP"},
         0.50,
         {0.26, 0.24, 0.16, 0.14, 0.07, 0.05, 0.04, 0.04},
         0x1F4E8C},
        {2,
         "SERRA AZUL FERRAGENS E FERRAMENTAS LTDA",
         "SERRA AZUL FERRAGENS",
         "457810230002",
         {"SOROCABA", "SP"},
         0.30,
         {0.08, 0.10, 0.08, 0.06, 0.26, 0.26, 0.08, 0.08},
         0x2E7D32},
        {3,
         "SERRA AZUL MATERIAIS ELÉTRICOS E HIDRÁULICOS LTDA",
         "SERRA AZUL ELÉTRICA",
         "457810230003",
         {"RIBEIRÃO PRETO", "SP"},
         0.20,
         {0.04, 0.05, 0.10, 0.03, 0.08, 0.08, 0.32, 0.30},
         0xC65A11},
        {4,
         "SERRA AZUL PARTICIPAÇÕES S.A.",
         "SERRA AZUL HOLDING",
         "457810230004",
         {"CAMPINAS", "SP"},
         0.0,
         {0, 0, 0, 0, 0, 0, 0, 0},
         0x5B5B5B},
    };
    return list;
}

// Codes run from 1 to 8 in list order, so family n sits at index n - 1, and its groups are
// numbered n * 100 + 1 to n * 100 + 5. The same codes select the row in kSupplierKinds and, less
// one, the weight in companies(), so inserting or reordering a family means changing all three
// tables. The sales shares add up to 1.
const std::vector<FamilyProfile>& families() {
    // Rows are filled by position, and seven fields are plain doubles, so swapping two compiles
    // unnoticed. The pair before the groups is ipiRate, then stRate: FIXADORES has 0.05 and 0,
    // HIDRÁULICA 0 and 0.08. Units always take three places. Where fewer are wanted, PC is
    // repeated with weight 0, which adds nothing to a cumulative sum such as WeightedPicker's, so
    // {0.7, 0.3, 0.0} chooses between the first two. Each row's unit weights add up to 1.
    static const std::vector<FamilyProfile> list = {
        {1,
         "AÇOS PLANOS",
         0.22,
         14,
         900,
         7.20,
         1.24,
         {"KG", "PC", "TON"},
         {0.5, 0.3, 0.2},
         0,
         0,
         {group(101, "CHAPAS GROSSAS", "CHAPA GROSSA ASTM A36",
                "4,75MM|6,30MM|8,00MM|9,50MM|12,50MM|16,00MM|19,00MM|22,40MM|25,00MM|31,50MM",
                "1200X3000MM|1500X3000MM|1500X6000MM|2440X1220MM|2000X6000MM"),
          group(102, "CHAPAS FINAS A FRIO", "CHAPA FINA A FRIO SAE 1008",
                "0,45MM|0,60MM|0,75MM|0,90MM|1,06MM|1,20MM|1,50MM|1,90MM|2,25MM|2,65MM",
                "1000X2000MM|1200X2000MM|1200X3000MM|1500X3000MM|BOBINADA 1200MM"),
          group(103, "CHAPAS FINAS A QUENTE", "CHAPA FINA A QUENTE SAE 1010",
                "1,50MM|2,00MM|2,25MM|2,65MM|3,00MM|3,35MM|3,75MM|4,25MM|4,50MM|4,75MM",
                "1000X2000MM|1200X3000MM|1500X3000MM|1500X6000MM|DECAPADA 1200X3000MM"),
          group(104, "CHAPAS GALVANIZADAS", "CHAPA GALVANIZADA Z275|CHAPA GALVALUME AZ150",
                "0,43MM|0,50MM|0,65MM|0,80MM|0,95MM|1,25MM|1,55MM|1,95MM|2,30MM|2,70MM",
                "1000X2000MM|1200X3000MM|1200X2000MM|TRAPEZOIDAL 1025MM|ONDULADA 1100MM"),
          group(105, "CHAPAS XADREZ E EXPANDIDAS", "CHAPA XADREZ ASTM A36|CHAPA EXPANDIDA",
                "2,00MM|2,65MM|3,00MM|3,75MM|4,75MM|6,30MM|8,00MM|9,50MM|MALHA 25MM|MALHA 50MM",
                "1000X2000MM|1200X3000MM|1500X3000MM|1500X6000MM|2000X4000MM")}},
        {2,
         "AÇOS LONGOS",
         0.20,
         1.5,
         160,
         6.40,
         1.22,
         {"KG", "PC", "TON"},
         {0.4, 0.4, 0.2},
         0,
         0,
         {group(201, "VERGALHÕES", "VERGALHÃO CA-50|VERGALHÃO CA-60",
                "4,2MM|5,0MM|6,3MM|8,0MM|10,0MM|12,5MM|16,0MM|20,0MM|25,0MM|32,0MM",
                "BARRA 12M|RETO 6M|DOBRADO 12M|ROLO|CORTADO E DOBRADO"),
          group(202, "BARRAS REDONDAS", "BARRA REDONDA SAE 1020|BARRA REDONDA SAE 1045",
                "1/4\"|5/16\"|3/8\"|1/2\"|5/8\"|3/4\"|7/8\"|1\"|1.1/4\"|1.1/2\"",
                "X 3000MM|X 6000MM|TREFILADA X 3000MM|TREFILADA X 6000MM|LAMINADA X 6000MM"),
          group(203, "BARRAS CHATAS", "BARRA CHATA SAE 1020",
                "1/2\" X 1/8\"|3/4\" X 1/8\"|1\" X 1/8\"|1\" X 3/16\"|1.1/4\" X 1/4\"|1.1/2\" X "
                "1/4\"|2\" X 1/4\"|2\" X 3/8\"|3\" X 3/8\"|4\" X 1/2\"",
                "X 3000MM|X 6000MM|LAMINADA X 6000MM|GALVANIZADA X 6000MM|CORTE SOB MEDIDA"),
          group(204, "BARRAS QUADRADAS", "BARRA QUADRADA SAE 1020",
                "3/8\"|1/2\"|5/8\"|3/4\"|7/8\"|1\"|1.1/4\"|1.1/2\"|2\"|2.1/2\"",
                "X 3000MM|X 6000MM|TREFILADA X 3000MM|LAMINADA X 6000MM|CORTE SOB MEDIDA"),
          group(205, "CANTONEIRAS", "CANTONEIRA ABAS IGUAIS ASTM A36",
                "3/4\" X 1/8\"|7/8\" X 1/8\"|1\" X 1/8\"|1\" X 3/16\"|1.1/4\" X 3/16\"|1.1/2\" X "
                "3/16\"|2\" X 1/4\"|2.1/2\" X 1/4\"|3\" X 5/16\"|4\" X 3/8\"",
                "X 6000MM|X 12000MM|GALVANIZADA X 6000MM|PERFURADA X 3000MM|CORTE SOB MEDIDA")}},
        {3,
         "TUBOS",
         0.12,
         3,
         190,
         8.90,
         1.30,
         {"PC", "KG", "PC"},
         {0.7, 0.3, 0.0},
         0,
         0,
         {group(301, "TUBOS INDUSTRIAIS", "TUBO INDUSTRIAL REDONDO",
                "1/2\"|3/4\"|1\"|1.1/4\"|1.1/2\"|2\"|2.1/2\"|3\"|4\"|6\"",
                "PAREDE 1,20MM X 6M|PAREDE 1,50MM X 6M|PAREDE 2,00MM X 6M|PAREDE 2,65MM X "
                "6M|PAREDE 3,00MM X 6M"),
          group(302, "TUBOS GALVANIZADOS", "TUBO GALVANIZADO NBR 5580",
                "1/2\"|3/4\"|1\"|1.1/4\"|1.1/2\"|2\"|2.1/2\"|3\"|4\"|5\"",
                "LEVE X 6M|MÉDIO X 6M|PESADO X 6M|COM ROSCA X 6M|SEM ROSCA X 6M"),
          group(303, "TUBOS SEM COSTURA", "TUBO SEM COSTURA ASTM A106",
                "1/2\"|3/4\"|1\"|1.1/2\"|2\"|2.1/2\"|3\"|4\"|6\"|8\"",
                "SCH 40 X 6M|SCH 80 X 6M|SCH 160 X 6M|SCH 40 X 12M|SCH 80 X 12M"),
          group(
              304, "METALONS QUADRADOS", "TUBO METALON QUADRADO",
              "20X20MM|25X25MM|30X30MM|40X40MM|50X50MM|60X60MM|70X70MM|80X80MM|100X100MM|150X150MM",
              "#18 X 6M|#16 X 6M|#14 X 6M|#12 X 6M|#11 X 6M"),
          group(305, "METALONS RETANGULARES", "TUBO METALON RETANGULAR",
                "20X30MM|20X40MM|30X50MM|30X70MM|40X60MM|40X80MM|50X100MM|60X120MM|80X160MM|"
                "100X200MM",
                "#18 X 6M|#16 X 6M|#14 X 6M|#12 X 6M|#11 X 6M")}},
        {4,
         "PERFIS E TELAS",
         0.10,
         20,
         1100,
         8.10,
         1.27,
         {"PC", "KG", "TON"},
         {0.5, 0.4, 0.1},
         0,
         0,
         {group(401, "PERFIS U", "PERFIL U ENRIJECIDO|PERFIL U SIMPLES",
                "50X25MM|68X30MM|75X40MM|100X40MM|100X50MM|127X50MM|150X50MM|150X60MM|200X75MM|"
                "250X85MM",
                "#16 X 6M|#14 X 6M|#12 X 6M|2,65MM X 6M|3,00MM X 6M"),
          group(402, "PERFIS I", "PERFIL I LAMINADO",
                "3\" 1A ALMA|4\" 1A ALMA|5\" 1A ALMA|6\" 1A ALMA|8\" 1A ALMA|10\" 1A ALMA|12\" 1A "
                "ALMA|4\" 2A ALMA|6\" 2A ALMA|8\" 2A ALMA",
                "X 6000MM|X 12000MM|CORTE SOB MEDIDA|JATEADO X 12000MM|PINTADO X 12000MM"),
          group(403, "PERFIS W", "PERFIL W LAMINADO",
                "W150 X 13,0|W150 X 18,0|W200 X 15,0|W200 X 22,5|W250 X 25,3|W250 X 32,7|W310 X "
                "32,7|W310 X 38,7|W360 X 44,0|W410 X 53,0",
                "X 6000MM|X 12000MM|CORTE SOB MEDIDA|JATEADO X 12000MM|PINTADO X 12000MM"),
          group(
              404, "TELAS SOLDADAS", "TELA SOLDADA NERVURADA",
              "Q-61|Q-75|Q-92|Q-113|Q-138|Q-159|Q-196|Q-246|Q-283|Q-335",
              "PAINEL 2,45X6,00M|PAINEL 2,45X4,00M|ROLO 2,45X60M|PAINEL 2,00X3,00M|ROLO 2,45X120M"),
          group(405, "TRELIÇAS E COLUNAS", "TRELIÇA ELETROSSOLDADA|COLUNA ARMADA",
                "TG8L|TG8M|TG10L|TG10M|TG12M|TG12R|TG16L|TG16R|TG20L|TG25R",
                "X 6M|X 8M|X 10M|X 12M|FEIXE 50 UN")}},
        {5,
         "FIXADORES",
         0.10,
         0.8,
         22,
         24.0,
         1.70,
         {"CX", "PC", "KG"},
         {0.6, 0.2, 0.2},
         0.05,
         0,
         {group(501, "PARAFUSOS", "PARAFUSO SEXTAVADO ZINCADO|PARAFUSO ALLEN CABEÇA CILÍNDRICA",
                "M6|M8|M10|M12|M14|M16|M18|M20|M22|M24",
                "X 20MM - CX 100|X 30MM - CX 100|X 50MM - CX 50|X 70MM - CX 50|X 100MM - CX 25"),
          group(502, "PORCAS", "PORCA SEXTAVADA ZINCADA|PORCA AUTOTRAVANTE",
                "M6|M8|M10|M12|M14|M16|M18|M20|M22|M24",
                "CX 100|CX 250|CX 500|CLASSE 8 - CX 100|INOX - CX 100"),
          group(503, "ARRUELAS", "ARRUELA LISA ZINCADA|ARRUELA DE PRESSÃO",
                "M6|M8|M10|M12|M14|M16|M18|M20|M22|M24",
                "CX 100|CX 250|CX 500|INOX - CX 100|GALVANIZADA - CX 100"),
          group(504, "BARRAS ROSCADAS", "BARRA ROSCADA ZINCADA|BARRA ROSCADA INOX",
                "M6|M8|M10|M12|M14|M16|M18|M20|M22|M24",
                "X 1000MM|X 2000MM|X 3000MM|FEIXE 10 X 1000MM|FEIXE 5 X 3000MM"),
          group(505, "CHUMBADORES", "CHUMBADOR PARABOLT|CHUMBADOR QUÍMICO",
                "3/8\" X 75MM|3/8\" X 100MM|1/2\" X 75MM|1/2\" X 100MM|1/2\" X 150MM|5/8\" X "
                "100MM|5/8\" X 150MM|3/4\" X 150MM|3/4\" X 200MM|1\" X 250MM",
                "CX 10|CX 25|CX 50|GALVANIZADO - CX 25|INOX - CX 10")}},
        {6,
         "FERRAMENTAS",
         0.09,
         0.2,
         12,
         68.0,
         1.60,
         {"PC", "PC", "PC"},
         {1.0, 0.0, 0.0},
         0.10,
         0,
         {group(601, "FERRAMENTAS MANUAIS",
                "ALICATE UNIVERSAL|CHAVE COMBINADA|MARTELO DE BOLA|ARCO DE SERRA|TORQUÍMETRO",
                "6\"|7\"|8\"|10\"|12\"|14\"|300G|500G|1000G|JOGO 12 PÇS",
                "LINHA PROFISSIONAL|LINHA INDUSTRIAL|LINHA LEVE|CABO ISOLADO|CROMO VANÁDIO"),
          group(602, "FERRAMENTAS ELÉTRICAS",
                "ESMERILHADEIRA ANGULAR|FURADEIRA DE IMPACTO|SERRA CIRCULAR|PARAFUSADEIRA",
                "115MM|125MM|180MM|230MM|1/2\"|3/8\"|7.1/4\"|12V|18V|220V",
                "600W|850W|1200W|2000W|2200W"),
          group(603, "DISCOS E ABRASIVOS",
                "DISCO DE CORTE|DISCO DE DESBASTE|DISCO FLAP|LIXA D'ÁGUA",
                "4.1/2\"|7\"|9\"|12\"|14\"|GRÃO 40|GRÃO 60|GRÃO 80|GRÃO 120|GRÃO 220",
                "CX 10|CX 25|CX 50|INOX - CX 25|PACOTE 50"),
          group(604, "SOLDA E ELETRODOS",
                "ELETRODO E6013|ELETRODO E7018|ARAME MIG ER70S-6|VARETA TIG",
                "2,00MM|2,50MM|3,25MM|4,00MM|5,00MM|0,80MM|1,00MM|1,20MM|1,60MM|2,40MM",
                "LATA 5KG|LATA 20KG|CARRETEL 15KG|CARRETEL 18KG|TUBO 5KG"),
          group(605, "EPI",
                "LUVA DE VAQUETA|ÓCULOS DE SEGURANÇA|CAPACETE CLASSE B|MÁSCARA DE SOLDA|BOTINA DE "
                "SEGURANÇA",
                "TAM P|TAM M|TAM G|TAM GG|Nº 38|Nº 40|Nº 42|Nº 44|INCOLOR|FUMÊ",
                "CA VÁLIDO - PAR|CA VÁLIDO - UN|CX 12|CX 50|KIT 10")}},
        {7,
         "MATERIAIS ELÉTRICOS",
         0.09,
         0.1,
         25,
         45.0,
         1.50,
         {"PC", "CX", "PC"},
         {0.7, 0.3, 0.0},
         0.05,
         0,
         {group(701, "FIOS E CABOS",
                "CABO FLEXÍVEL 750V|CABO PP 500V|CABO DE COBRE NU|FIO SÓLIDO 750V",
                "1,5MM²|2,5MM²|4,0MM²|6,0MM²|10MM²|16MM²|25MM²|35MM²|50MM²|70MM²",
                "ROLO 100M PRETO|ROLO 100M AZUL|ROLO 100M VERMELHO|ROLO 50M VERDE|BOBINA 500M"),
          group(702, "DISJUNTORES E PROTEÇÃO",
                "DISJUNTOR MONOPOLAR|DISJUNTOR BIPOLAR|DISJUNTOR TRIPOLAR|DISPOSITIVO DR",
                "6A|10A|16A|20A|25A|32A|40A|50A|63A|100A",
                "CURVA B|CURVA C|CURVA D|DIN - CX 12|NEMA - CX 10"),
          group(703, "ELETRODUTOS E ELETROCALHAS",
                "ELETRODUTO PVC RÍGIDO|ELETRODUTO CORRUGADO|ELETROCALHA PERFURADA",
                "1/2\"|3/4\"|1\"|1.1/4\"|1.1/2\"|2\"|50X50MM|100X50MM|150X75MM|200X100MM",
                "BARRA 3M|ROLO 25M|ROLO 50M|GALVANIZADA 3M|PINTADA 3M"),
          group(704, "ILUMINAÇÃO",
                "LUMINÁRIA LED SOBREPOR|REFLETOR LED|LÂMPADA LED BULBO|LUMINÁRIA INDUSTRIAL LED",
                "9W|12W|18W|30W|50W|100W|150W|200W|6500K|4000K",
                "BIVOLT|BIVOLT - CX 10|IP65|IP66|COM SENSOR"),
          group(
              705, "TOMADAS E INTERRUPTORES",
              "TOMADA 2P+T|INTERRUPTOR SIMPLES|INTERRUPTOR PARALELO|CONJUNTO TOMADA + INTERRUPTOR",
              "10A|20A|4X2|4X4|BRANCO|PRETO|CINZA|SOBREPOR|EMBUTIR|INDUSTRIAL 32A",
              "UN|CX 10|CX 20|LINHA PREDIAL|LINHA INDUSTRIAL")}},
        {8,
         "HIDRÁULICA",
         0.08,
         0.05,
         40,
         35.0,
         1.55,
         {"PC", "CX", "PC"},
         {0.7, 0.3, 0.0},
         0,
         0.08,
         {group(801, "TUBOS DE PVC",
                "TUBO PVC SOLDÁVEL|TUBO PVC ESGOTO|TUBO PVC ROSCÁVEL|TUBO CPVC ÁGUA QUENTE",
                "20MM|25MM|32MM|40MM|50MM|60MM|75MM|85MM|100MM|150MM",
                "BARRA 3M|BARRA 6M|SÉRIE NORMAL 6M|SÉRIE REFORÇADA 6M|PONTA E BOLSA 6M"),
          group(802, "CONEXÕES",
                "JOELHO 90 SOLDÁVEL|TÊ SOLDÁVEL|LUVA DE CORRER|ADAPTADOR COM FLANGE|REDUÇÃO "
                "EXCÊNTRICA",
                "20MM|25MM|32MM|40MM|50MM|60MM|75MM|85MM|100MM|150MM",
                "UN|CX 10|CX 25|CX 50|CX 100"),
          group(803, "REGISTROS E VÁLVULAS",
                "REGISTRO DE GAVETA|REGISTRO DE ESFERA|VÁLVULA DE RETENÇÃO|VÁLVULA DE PÉ",
                "1/2\"|3/4\"|1\"|1.1/4\"|1.1/2\"|2\"|2.1/2\"|3\"|4\"|20MM",
                "BRUTO|CROMADO|PVC|BRONZE|LATÃO"),
          group(804, "CAIXAS D'ÁGUA E RESERVATÓRIOS",
                "CAIXA D'ÁGUA POLIETILENO|CAIXA D'ÁGUA FIBRA|TANQUE INDUSTRIAL|CISTERNA",
                "250L|310L|500L|750L|1000L|1500L|2000L|3000L|5000L|10000L",
                "COM TAMPA|SEM TAMPA|COM KIT INSTALAÇÃO|AZUL|BRANCA"),
          group(
              805, "METAIS SANITÁRIOS",
              "TORNEIRA DE PAREDE|TORNEIRA DE MESA|MISTURADOR|DUCHA HIGIÊNICA|VÁLVULA DE DESCARGA",
              "1/2\"|3/4\"|1.1/2\"|BICA ALTA|BICA BAIXA|BICA MÓVEL|PADRÃO|LONGA|CURTA|ARTICULADA",
              "CROMADA|METAL|PLÁSTICO|ACABAMENTO FOSCO|LINHA ECONÔMICA")}},
    };
    return list;
}

// Of the 37 cities 32 are in SP, three in MG and two in PR, so an even choice, as Random::pick()
// makes, lands in SP about 86 times in 100. Adding cities elsewhere shifts that balance. The home
// cities of the companies are in the list too.
const std::vector<City>& cities() {
    static const std::vector<City> list = {
        {"CAMPINAS", "SP"},        {"SOROCABA", "SP"},     {"RIBEIRÃO PRETO", "SP"},
        {"JUNDIAÍ", "SP"},         {"PIRACICABA", "SP"},   {"LIMEIRA", "SP"},
        {"AMERICANA", "SP"},       {"INDAIATUBA", "SP"},   {"ITU", "SP"},
        {"SALTO", "SP"},           {"HORTOLÂNDIA", "SP"},  {"SUMARÉ", "SP"},
        {"VALINHOS", "SP"},        {"VINHEDO", "SP"},      {"PAULÍNIA", "SP"},
        {"VOTORANTIM", "SP"},      {"ITAPETININGA", "SP"}, {"TATUÍ", "SP"},
        {"SERTÃOZINHO", "SP"},     {"FRANCA", "SP"},       {"ARARAQUARA", "SP"},
        {"SÃO CARLOS", "SP"},      {"BAURU", "SP"},        {"JAÚ", "SP"},
        {"BOTUCATU", "SP"},        {"MOGI MIRIM", "SP"},   {"BRAGANÇA PAULISTA", "SP"},
        {"ATIBAIA", "SP"},         {"SÃO PAULO", "SP"},    {"GUARULHOS", "SP"},
        {"OSASCO", "SP"},          {"SANTO ANDRÉ", "SP"},  {"UBERLÂNDIA", "MG"},
        {"POÇOS DE CALDAS", "MG"}, {"POUSO ALEGRE", "MG"}, {"LONDRINA", "PR"},
        {"CURITIBA", "PR"},
    };
    return list;
}

// Both branches take three draws, so the choice between person and company does not shift what is
// drawn afterwards. The code only selects the branch: 5, 10 and 15 give a person, 6 a company.
// Nothing prevents two codes from getting the same name, so clients have to be told apart by code.
std::string clientName(Random& random, int code) {
    // One client in five is a tradesman buying in his own name.
    if (code % 5 == 0) {
        // The first part is wrapped in std::string so that + joins text; two plain character
        // pointers cannot be added.
        return std::string(kFirstNames[random.index(std::size(kFirstNames))]) + " " +
               kSurnames[random.index(std::size(kSurnames))] + " " +
               kSurnames[random.index(std::size(kSurnames))];
    }
    // Separate statements fix the order of the draws as kind, core, suffix. Reordering them would
    // give other names for the same seed.
    const char* kind = kClientKinds[random.index(std::size(kClientKinds))];
    const char* core = kClientCores[random.index(std::size(kClientCores))];
    const char* suffix = kSuffixes[random.index(std::size(kSuffixes))];
    return std::string(kind) + " " + core + " " + suffix;
}

// Takes three draws, in the same order as the company branch of clientName(). family must be 1 to
// 8, as it is used as a row number without a check: row 0 holds only null pointers, and other
// values lie outside the table. Each family can produce 4 * 48 * 5 = 960 different names, so
// repeats are possible.
std::string supplierName(Random& random, int family) {
    // The 4 is the row length of kSupplierKinds and has to change together with it.
    const char* kind = kSupplierKinds[family][random.index(4)];
    const char* core = kClientCores[random.index(std::size(kClientCores))];
    const char* suffix = kSuffixes[random.index(std::size(kSuffixes))];
    return std::string(kind) + " " + core + " " + suffix;
}

// The kind is not a unique key: TRANSPORTE, SERVICOS, HONORARIOS, BANCO, TRIBUTOS and IMPORTACAO
// have two rows each, so 31 rows cover 25 kinds, and a search that stops at the first match misses
// the second name. Kinds are spelled without accents, unlike the names, so a lookup has to ask for
// AGUA, not ÁGUA.
const std::vector<ServiceSupplier>& serviceSuppliers() {
    // The LIGADA row repeats the holding's legal name from companies() letter for letter. Nothing
    // ties the two together, so a change to one has to be made in the other.
    static const std::vector<ServiceSupplier> list = {
        {"FOLHA", "FOLHA DE PAGAMENTO - FUNCIONÁRIOS"},
        {"ENCARGOS", "GUIAS DE ENCARGOS SOCIAIS (INSS / FGTS)"},
        {"BENEFICIOS", "CARTÃO BENEFÍCIOS ALIMENTAÇÃO CONVÊNIO LTDA"},
        {"ALUGUEL", "IMOBILIÁRIA PARQUE INDUSTRIAL LTDA"},
        {"ENERGIA", "COMPANHIA PAULISTA DE DISTRIBUIÇÃO DE ENERGIA"},
        {"AGUA", "SERVIÇO MUNICIPAL DE ÁGUA E ESGOTO"},
        {"TELEFONIA", "TELECOMUNICAÇÕES INTERIOR CONECTADO S.A."},
        {"TRANSPORTE", "TRANSPORTADORA RODOVIA DO AÇO LTDA"},
        {"TRANSPORTE", "EXPRESSO CARGAS CAMPINEIRAS LTDA"},
        {"COMBUSTIVEL", "AUTO POSTO ANHANGUERA LTDA"},
        {"OFICINA", "OFICINA MECÂNICA DIESEL FORTE LTDA"},
        {"ESCRITORIO", "PAPELARIA E INFORMÁTICA CENTRAL LTDA"},
        {"MANUTENCAO", "MANUTENÇÃO PREDIAL E ELÉTRICA SÃO JORGE LTDA"},
        {"SERVICOS", "SEGURANÇA PATRIMONIAL VIGILANTE LTDA"},
        {"SERVICOS", "LIMPEZA E CONSERVAÇÃO BRILHO LTDA"},
        {"HONORARIOS", "ESCRITÓRIO CONTÁBIL EXATIDÃO S/S"},
        {"HONORARIOS", "ADVOCACIA EMPRESARIAL ALVES E LIMA"},
        {"SOFTWARE", "SISTEMAS DE GESTÃO NUVEM LTDA"},
        {"COMISSOES", "REPRESENTAÇÕES COMERCIAIS INTERIOR LTDA"},
        {"IMPOSTOS", "PREFEITURA MUNICIPAL - TRIBUTOS"},
        {"SEGUROS", "SEGURADORA PATRIMONIAL BANDEIRANTE S.A."},
        {"PUBLICIDADE", "AGÊNCIA DE PUBLICIDADE VITRINE LTDA"},
        {"VIAGEM", "AGÊNCIA DE VIAGENS ROTA CERTA LTDA"},
        {"BANCO", "BANCO HORIZONTE S.A. - FINANCIAMENTOS"},
        {"BANCO", "BANCO REGIONAL PAULISTA S.A. - CRÉDITO"},
        {"TRIBUTOS", "RECEITA FEDERAL - PARCELAMENTO"},
        {"TRIBUTOS", "SECRETARIA DA FAZENDA - PARCELAMENTO ICMS"},
        {"LEASING", "ARRENDAMENTO MERCANTIL HORIZONTE S.A."},
        {"LIGADA", "SERRA AZUL PARTICIPAÇÕES S.A."},
        {"IMPORTACAO", "GLOBAL STEEL TRADING CO. LTD."},
        {"IMPORTACAO", "PACIFIC TOOLS INTERNATIONAL INC."},
    };
    return list;
}

// Appends both check digits to a base and adds the punctuation: 123456780001 becomes
// 12.345.678/0001-95. The base must be exactly twelve digits without separators. A longer one
// would read past the weights, while a shorter one would put the separators in the wrong places or
// make substr() throw once a piece starts beyond the end.
std::string cnpj(const std::string& base12) {
    std::string digits = base12;
    // Read from the right, the weights climb from 2 to 9 and start again at 2. checkDigit()
    // finishes before the append, so it sees twelve digits for twelve weights.
    digits += static_cast<char>('0' + checkDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    // The second digit also covers the first, hence thirteen weights and the fixed order of these
    // two statements. For 1234567800019 the sum is 237, the remainder 6 and the digit 5.
    digits += static_cast<char>('0' + checkDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits.substr(0, 2) + "." + digits.substr(2, 3) + "." + digits.substr(5, 3) + "/" +
           digits.substr(8, 4) + "-" + digits.substr(12, 2);
}

// Eight draws form the root, and the fixed 0001 marks the first establishment under it. Repeats
// are not looked for, so a caller that needs distinct numbers has to compare them itself.
std::string randomCnpj(Random& random) {
    return cnpj(randomDigits(random, 8) + "0001");
}

// Works like randomCnpj() but with nine random digits and no establishment part, so it takes nine
// draws. The base 123456789 would come out as 123.456.789-09.
std::string randomCpf(Random& random) {
    std::string digits = randomDigits(random, 9);
    // Nine digits need no restart of the weights, which simply fall from 10 to 2.
    digits += static_cast<char>('0' + checkDigit(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2}));
    // One more digit, so the weights now start at 11. For 1234567890 the sum is 255, the remainder
    // 2 and the digit 9.
    digits += static_cast<char>('0' + checkDigit(digits, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return digits.substr(0, 3) + "." + digits.substr(3, 3) + "." + digits.substr(6, 3) + "-" +
           digits.substr(9, 2);
}

}  // namespace orvex::suite::demo::names
